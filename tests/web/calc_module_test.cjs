// kestravo-calc built to WebAssembly, as the page's workbench calls it, run
// under Node against the desktop's kestravo-calc for a table of command
// lines: the same standard output, standard error and exit status, byte
// for byte.
//
//   node calc_module_test.cjs WASM_DIR KESTRAVO_CALC
'use strict';

const path = require('path');
const { spawnSync } = require('child_process');

const [wasmDir, nativeCalc] = process.argv.slice(2);
if (!nativeCalc) {
  console.error('usage: node calc_module_test.cjs WASM_DIR KESTRAVO_CALC');
  process.exit(2);
}

const batch = 'part,wire,inductance,turns,freq,irms\n' +
  'T50-2,24,1uH,,7,\nT68-6,24,,20,14,1\nT51-2,24,1000,,,\nFT37-43,26,10uH,,7,\nCUST-2,20,2.2uH,,,\n';

// Each case: the arguments, and what standard input holds.
const kCases = [
  [['T50-2', '24', '1uH']],
  [['--json', 't50-2', '24awg', '1uH']],
  [['--csv', 'T106-26', '18', '47uH', '--power']],
  [['--sheet', 'T50-2', '24', '1000']],
  [['CUST-2', '20', '2.2uH', '--od', '0.75', '--id', '0.4', '--height', '0.25']],
  [['T50-CUST', '24', '1uH', '--mu', '12', '--json']],
  [['T50-2', '22', '4.7uH', '--freq', '7']],
  [['T68-6', '24', '--turns', '20', '--freq', '14', '--irms', '1']],
  [['T50-42', '24', '1uH', '--freq', '7', '--json']],
  [['FT240-43', '14', '--turns', '10', '--freq', '7']],
  [['FT37-43', '26', '1uH', '--freq', '1000', '--json']],
  [['--find', '4.7uH', '--freq', '7', '--wire', '22']],
  [['--find', '4.7uH', '--freq', '7', '--material', 'all', '--json']],
  [['--find', '1uH', '--wire', '22', '--max-od', '0.8', '--csv']],
  [['--find', '4.7uH', '--freq', '7', '--irms', '1', '--sort', 'resistance']],
  [['--find-choke', '1000', '--freq', '3.5-30', '--wire', '14']],
  [['--find-choke', '1000', '--freq', '3.5-30', '--json']],
  [['--batch', '-', '--json'], batch],
  [['--batch', '-', '--csv', '--material', 'all'], batch],
  [['--batch', '-'], batch],
  [['--list', 'sizes']],
  [['--list', 'mixes', '--json']],
  [['--list', 'parts', '--csv']],
  [['--help']],
  [['--version']],
  [['T51-2', '24', '1uH']],
  [['T50-2', '24', '1e40']],
  [['T50-2', '24', 'nan']],
  [['--find', '1uH', '--freq', '2000']],
  [['--frobnicate']],
  [['T50-2', '24']],
  [['T50-2', '24', '1uH', '--vrms', '1']],
];

async function main() {
  const createKestravoCalc = require(path.resolve(wasmDir, 'kestravo-calc.js'));
  const module = await createKestravoCalc();
  const run = (args, input) => JSON.parse(module.ccall('kestravo_calc_run', 'string', ['string', 'string'],
                                                       [JSON.stringify(args), input]));
  let failures = 0;
  for (const [args, input = ''] of kCases) {
    const native = spawnSync(nativeCalc, args, { input, encoding: 'utf8', maxBuffer: 1 << 28, env: { ...process.env, KESTRAVO_PAPER: 'a4' } });
    const wasm = run(args, input);
    const same = wasm.status === native.status && wasm.out === native.stdout && wasm.err === native.stderr;
    if (!same) {
      failures++;
      console.log(`DIFFERS: ${args.join(' ')}`);
      console.log(`  status ${wasm.status} (native ${native.status})`);
      if (wasm.out !== native.stdout) console.log(`  out: ${JSON.stringify(wasm.out.slice(0, 300))}\n  native: ${JSON.stringify(native.stdout.slice(0, 300))}`);
      if (wasm.err !== native.stderr) console.log(`  err: ${JSON.stringify(wasm.err)}\n  native: ${JSON.stringify(native.stderr)}`);
    }
  }
  // Arguments that are no array of strings are a usage error, told.
  const refused = JSON.parse(module.ccall('kestravo_calc_run', 'string', ['string', 'string'], ['{"a":1}', '']));
  if (refused.status !== 2 || !refused.err.startsWith('kestravo-calc: ')) {
    failures++;
    console.log(`DIFFERS: non-array arguments gave ${JSON.stringify(refused)}`);
  }
  console.log(`${kCases.length} command lines compared, ${failures} differing`);
  process.exit(failures ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
