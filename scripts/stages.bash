# Names the stages of a long script and times them. Each stage is announced as it starts, and
# the times of all of them are listed at the end, or at the failure that ended the script, so
# that the last lines of a long log say where the time went. Sourced, not run:
#   . scripts/stages.bash
#   stage "NAME"      ends the stage before, if any, and starts this one
#   stages_done       ends the last stage and lists them all

stages_list=()
stages_name=
stages_started=$SECONDS

stages_end() {
  [ -n "$stages_name" ] || return 0
  stages_list+=("$(printf '%6d s  %s' $((SECONDS - stages_started)) "$stages_name")")
  stages_name=
}

stages_report() {
  local line
  for line in "${stages_list[@]}"; do echo "$line"; done
  printf '%6d s  in all\n' "$SECONDS"
}

stage() {
  stages_end
  stages_name=$1 stages_started=$SECONDS
  echo "== $stages_name"
}

stages_done() {
  stages_end
  trap - EXIT
  echo "== done"
  stages_report
}

stages_failed() {
  local failed=$stages_name
  stages_end
  echo "== failed: ${failed:-before the first stage}" >&2
  stages_report >&2
}
trap 'status=$?; [ "$status" -eq 0 ] || stages_failed' EXIT
