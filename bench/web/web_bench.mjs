// The web edition's speed against the native core, in one run: cards 1 to 9999 of all kinds
// with real roots, varied. Reports the native command line, the WebAssembly core under Node,
// and the page in headless chromium from "Сформировать" to every card ready, with its memory;
// and the three RTF and three Word documents of that run, natively and in the core.
// node bench/web/web_bench.mjs [--cli build/quadcards-cli] [--core build-web/quadcore.js]
//                              [--page build-web/quadcards.html]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { launchBrowser, openPage, waitForRun } from '../../tests/web/browser.mjs';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) => {
  if (arg.startsWith('--')) pairs.push([arg.slice(2), all[i + 1]]);
  return pairs;
}, []));
const cli = path.resolve(args.cli || path.join(root, 'build/quadcards-cli'));
const corePath = path.resolve(args.core || path.join(root, 'build-web/quadcore.js'));
const pagePath = path.resolve(args.page || path.join(root, 'build-web/quadcards.html'));
const kRepeats = 3;
const kRun = { from: '1', to: '9999', kind: 'all', roots: 'real', vary: '1', seed: '3', stamp: '(S)' };

function best(times) {
  return Math.min(...times);
}

// The command line's run and texts, written to /dev/null.
const native = [];
for (let i = 0; i < kRepeats; ++i) {
  const started = process.hrtime.bigint();
  const run = spawnSync(cli, ['--from', kRun.from, '--to', kRun.to, '--kind', kRun.kind, '--roots', kRun.roots,
    '--vary', '--seed', kRun.seed, '--stamp', kRun.stamp, '--cards', '/dev/null', '--answers', '/dev/null']);
  if (run.status !== 0) throw new Error(`${cli}: ${run.stderr}`);
  native.push(Number(process.hrtime.bigint() - started) / 1e6);
}

// The same run and texts in the WebAssembly core.
const createQuadCore = createRequire(import.meta.url)(corePath);
const core = await createQuadCore();
const wasm = [];
for (let i = 0; i < kRepeats; ++i) {
  const started = process.hrtime.bigint();
  const result = core.run(kRun, '0', '(S)', () => {});
  const texts = [0, 1].map((which) => core.file('text', which));
  if (!result.ok || texts[0].bytes.length === 0) throw new Error('the core made no cards');
  wasm.push(Number(process.hrtime.bigint() - started) / 1e6);
}

// The documents of the run: natively the command line's --save-dir beyond the same run's texts,
// in the core its downloads.
const documentTimes = { native: { rtf: [], docx: [] }, wasm: { rtf: [], docx: [] } };
const folder = fs.mkdtempSync(path.join(fs.realpathSync('/tmp'), 'quadcards-bench-'));
for (let i = 0; i < kRepeats; ++i) {
  for (const kind of ['rtf', 'docx']) {
    const started = process.hrtime.bigint();
    const run = spawnSync(cli, ['--from', kRun.from, '--to', kRun.to, '--kind', kRun.kind, '--roots', kRun.roots,
      '--vary', '--seed', kRun.seed, '--stamp', kRun.stamp, '--save-dir', folder, '--format', kind]);
    if (run.status !== 0) throw new Error(`${cli}: ${run.stderr}`);
    documentTimes.native[kind].push(Number(process.hrtime.bigint() - started) / 1e6 - Math.min(...native));
    const inCore = process.hrtime.bigint();
    for (const which of [0, 1, 2]) {
      if (core.file(kind, which).bytes.length === 0) throw new Error(`the core made no ${kind}`);
    }
    documentTimes.wasm[kind].push(Number(process.hrtime.bigint() - inCore) / 1e6);
  }
}
fs.rmSync(folder, { recursive: true, force: true });

// The page: from the click to every card's frame built and "Готово." shown.
// The resident memory of renderer processes (the page and its worker run in one).
function rendererPids() {
  return new Set(fs.readdirSync('/proc').filter((name) => {
    try {
      return /^\d+$/.test(name) && fs.readFileSync(`/proc/${name}/cmdline`, 'utf8').includes('--type=renderer');
    } catch (error) {
      return false;
    }
  }));
}
// The proportional set size: private memory whole, and shared pages (libraries, fonts) split
// among the processes that map them, so that two renderers do not count them twice.
function proportionalMb(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      total += Number(/^Pss:\s+(\d+)/m.exec(rollup)[1]) / 1024;
    } catch (error) {
      // A process that ended meanwhile holds nothing.
    }
  }
  return total;
}

// One renderer process holds every page and worker, so that its memory is the page's.
const pageTimes = [];
let memory = 0;
for (let i = 0; i < kRepeats; ++i) {
  // A browser of its own each time, so that a page closed before holds nothing.
  const { browser, close } = await launchBrowser();
  const page = await openPage(browser, pagePath);
  await page.evaluate((run) => {
    document.getElementById('from').value = run.from;
    document.getElementById('to').value = run.to;
    document.querySelector(`input[name="kind"][value="${run.kind}"]`).checked = true;
    document.querySelector(`input[name="roots"][value="${run.roots}"]`).checked = true;
    document.getElementById('vary').checked = true;
    document.getElementById('seed').value = run.seed;
    document.getElementById('generate').addEventListener('click', () => { window.clicked = performance.now(); }, { capture: true });
    new MutationObserver(() => {
      if (document.body.dataset.runs === '1' && !window.ready) window.ready = performance.now();
    }).observe(document.body, { attributes: true });
  }, kRun);
  await page.click('#generate');
  await waitForRun(page, 1, 600000);
  pageTimes.push(await page.evaluate(() => window.ready - window.clicked));
  // Scrolled through, as a teacher looking over the set: typeset cards come and go.
  await page.evaluate(async () => {
    const height = document.documentElement.scrollHeight;
    for (const at of [0.25, 0.5, 0.75, 1]) {
      window.scrollTo(0, height * at);
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
  });
  memory = Math.max(memory, proportionalMb(rendererPids()));
  await close();
}

const nativeMs = best(native);
const wasmMs = best(wasm);
const pageMs = best(pageTimes);
const line = (name, value, unit, goal) => console.log(`${name.padEnd(34)} ${value.toFixed(unit === 'x' ? 2 : 0).padStart(8)} ${unit}${goal ? `   (goal ${goal})` : ''}`);
console.log(`cards 1..9999, all kinds, real roots, varied; best of ${kRepeats}`);
line('native core (quadcards-cli)', nativeMs, 'ms');
line('WebAssembly core under Node', wasmMs, 'ms');
line('page, click to all cards ready', pageMs, 'ms');
line('WebAssembly / native', wasmMs / nativeMs, 'x', '<= 2');
line('page / WebAssembly core', pageMs / wasmMs, 'x', '<= 3');
line('page memory (renderers, proportional)', memory, 'MB', '< 400');
for (const where of ['native', 'wasm']) {
  const rtf = best(documentTimes[where].rtf);
  const docx = best(documentTimes[where].docx);
  line(`${where}: RTF documents`, rtf, 'ms');
  line(`${where}: DOCX documents`, docx, 'ms');
  line(`${where}: DOCX / RTF`, docx / rtf, 'x', '<= 1');
}
