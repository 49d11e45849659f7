// Runs one link of the browser's build, and holds Asyncify's list of the functions it leaves
// uninstrumented (ASYNCIFY_REMOVE, platform/forms/web/CMakeLists.txt) to the code it names. The
// page holds all of that code: there, a pattern or a name that matches nothing means that the
// list no longer says what it was written for, and the link fails. A test program holds only the
// part it tests, and the patterns and names of the rest match nothing in it by design: binaryen's
// warning for each of those is left out, so that a clean build prints none.
//   node Link.js [--page] LINK_COMMAND...
const {spawnSync} = require('node:child_process');
const fs = require('node:fs');

const page = process.argv[2] === '--page';
const command = process.argv.slice(page ? 3 : 2);
const link = spawnSync(command[0], command.slice(1), {encoding: 'utf8', stdio: ['inherit', 'inherit', 'pipe']});
if (link.error) {
  console.error(`Link.js: ${command[0]}: ${link.error.message}`);
  process.exit(1);
}
const unmatched = /^warning: Asyncify removelist contained a non-(?:matching pattern|existing function name): .*\n/gm;
const stale = link.stderr.match(unmatched) ?? [];
process.stderr.write(link.stderr.replace(unmatched, ''));
if (page && stale.length > 0) {
  process.stderr.write(stale.join(''));
  console.error('Link.js: the page holds no function that these entries of ASYNCIFY_REMOVE match');
  // Else the program, linked all the same, would stand as built.
  fs.rmSync(command[command.indexOf('-o') + 1], {force: true});
  process.exit(1);
}
process.exit(link.status ?? 1);
