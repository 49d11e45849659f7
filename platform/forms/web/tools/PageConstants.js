// Writes the numbers that the page's code shares with the program, read from the program's own
// headers, as a library of the page: QuorvaleConstants, with each enumeration, or each type of
// constants, by its name, and in it each value by its own. So a number is written once, in C++,
// and the page's code names it (QuorvaleConstants.TKind.GridKey). Each name asked for must be
// found, in one header, and each of its values must be one this reads: an integer, a shift, an
// or-ing, a name read before it, an enumerator counted on from the one before; else nothing is
// written and the build fails.
//   node PageConstants.js TARGET.js HEADER... --names NAME...
const fs = require('node:fs');
const path = require('node:path');

const fail = (message) => {
  console.error(`PageConstants.js: ${message}`);
  process.exit(1);
};
const args = process.argv.slice(2);
const split = args.indexOf('--names');
if (split < 2 || split === args.length - 1) fail('usage: node PageConstants.js TARGET.js HEADER... --names NAME...');
const [target, ...headers] = args.slice(0, split);
const names = args.slice(split + 1);

// A value as the headers write it, the names already read standing for their values; null for
// one this does not read.
function evaluate(text, known) {
  let unknown = false;
  const expression = text.trim().replace(/\b(\d+)[uU]?\b/g, '$1').replace(/\b[A-Za-z_]\w*\b/g, (name) => {
    unknown = unknown || !(name in known);
    return String(known[name]);
  });
  if (unknown || !/^[\d\s()<|]+$/.test(expression)) return null;
  return Function(`"use strict"; return (${expression});`)();
}

// The enumerations (enum, enum class) and the constants (constexpr TYPE NAME = VALUE;) of a
// header that are asked for, by the enumeration's or the type's name. Others are read only for
// the values they give the names asked for.
function read(header) {
  const source = fs.readFileSync(header, 'utf8').replace(/\/\/.*$/gm, '').replace(/\/\*[\s\S]*?\*\//g, '');
  const groups = new Map();
  const known = {};
  const add = (group, name, text, value) => {
    if (value === null && names.includes(group)) fail(`${header}: ${group}'s ${name} is «${text.trim()}», no value this reads`);
    if (value === null) return;
    known[name] = value;
    if (!names.includes(group)) return;
    if (!groups.has(group)) groups.set(group, {});
    groups.get(group)[name] = value;
  };
  const declarations = /\benum\s+(?:class\s+)?(\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}|\bconstexpr\s+([\w:]+)\s+(\w+)\s*=\s*([^;]+);/g;
  for (const found of source.matchAll(declarations)) {
    if (found[1]) {
      let next = 0;
      for (const enumerator of found[2].split(',').map((part) => part.trim()).filter(Boolean)) {
        const [, name, text] = enumerator.match(/^(\w+)\s*(?:=\s*([\s\S]+))?$/) ?? [null, enumerator, enumerator];
        next = text === undefined ? next : evaluate(text, known);
        add(found[1], name, text ?? name, next);
        if (next !== null) next++;
      }
    } else {
      add(found[3].split('::').pop(), found[4], found[5], evaluate(found[5], known));
    }
  }
  return groups;
}

const found = new Map();
for (const header of headers) {
  for (const [group, values] of read(header)) {
    if (!names.includes(group)) continue;
    if (found.has(group)) fail(`${group} is in ${found.get(group).header} and in ${header}`);
    found.set(group, {header, values});
  }
}
const missing = names.filter((name) => !found.has(name));
if (missing.length > 0) fail(`no enumeration or constants of ${missing.join(', ')} in ${headers.join(', ')}`);

const groups = names.map((name) => {
  const {header, values} = found.get(name);
  const entries = Object.entries(values).map(([key, value]) => `${key}: ${value}`).join(', ');
  return `    // ${path.basename(header)}\n    ${name}: {${entries}},`;
});
fs.writeFileSync(target, `// The numbers the page shares with the program, written at the build from its headers by
// platform/forms/web/tools/PageConstants.js.
mergeInto(LibraryManager.library, {
  $QuorvaleConstants: {
${groups.join('\n')}
  },
});
`);
