// The web edition in a real browser: the page from file://, its downloads against the command
// line's files, links, typesetting, printing and a big run. One browser serves every test.
// node tests/web/web_test.mjs --page build-web/quadcards.html --cli build/quadcards-cli
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchBrowser, openPage, waitForRun } from './browser.mjs';

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, arg, i, all) => {
  if (arg.startsWith('--')) pairs.push([arg.slice(2), all[i + 1]]);
  return pairs;
}, []));
const kPage = args.page;
const kCli = args.cli;
if (!kPage || !kCli) {
  console.error('usage: web_test.mjs --page quadcards.html --cli quadcards-cli');
  process.exit(2);
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'quadcards-web-test-'));
let scratchCount = 0;
function scratchDir() {
  const dir = path.join(scratch, String(++scratchCount));
  fs.mkdirSync(dir);
  return dir;
}

// What the command line writes for the same run: the three texts, and the three RTF and three
// DOCX documents.
function cliRun({ from, to, kind, roots, vary, seed, stamp, key }) {
  const dir = scratchDir();
  const cards = path.join(dir, 'cards.txt');
  const answers = path.join(dir, 'answers.txt');
  const solutions = path.join(dir, 'solutions.txt');
  const argv = ['--from', String(from), '--to', String(to), '--kind', kind, '--roots', roots,
    '--seed', String(seed), '--stamp', stamp, '--cards', cards, '--answers', answers, '--solutions', solutions,
    '--save-dir', dir, '--format', 'rtf,docx'];
  if (vary) argv.push('--vary');
  if (key) argv.push('--key', key);
  const run = spawnSync(kCli, argv, { encoding: 'utf8' });
  assert.equal(run.status, 0, `quadcards-cli ${argv.join(' ')}: ${run.stderr}`);
  const documents = fs.readdirSync(dir).filter((name) => name.endsWith('.rtf') || name.endsWith('.docx'));
  const rtf = (suffix) => {
    const name = documents.find((n) => n.endsWith(suffix));
    assert.ok(name, `no ${suffix} among ${documents}`);
    return { name, bytes: fs.readFileSync(path.join(dir, name)) };
  };
  return {
    cardsText: fs.readFileSync(cards),
    answersText: fs.readFileSync(answers),
    solutionsText: fs.readFileSync(solutions),
    cardsRtf: rtf('_карточки.rtf'),
    answersRtf: rtf('_ответы.rtf'),
    solutionsRtf: rtf('_решения.rtf'),
    cardsDocx: rtf('_карточки.docx'),
    answersDocx: rtf('_ответы.docx'),
    solutionsDocx: rtf('_решения.docx'),
  };
}

function linkOf({ from, to, kind, roots, vary, seed, stamp, key }) {
  return new URLSearchParams({ from, to, kind, roots, vary: vary ? '1' : '0', seed, title: stamp, ...(key ? { key } : {}) })
    .toString().replace(/\+/g, '%20');
}

const { browser, close } = await launchBrowser();
const downloads = scratchDir();
const session = await browser.target().createCDPSession();
await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
// A download's end may come before its start is seen through: ends are kept until asked for.
const downloadEnds = new Map();
const downloadWaits = new Map();
session.on('Browser.downloadProgress', (event) => {
  if (event.state === 'inProgress') return;
  const wait = downloadWaits.get(event.guid);
  if (wait) wait(event.state);
  else downloadEnds.set(event.guid, event.state);
});

// Clicks a download button; the file the browser saved, under the name the page gave it.
async function download(page, button) {
  const begun = new Promise((resolve) => session.once('Browser.downloadWillBegin', resolve));
  await page.click(button);
  const { guid, suggestedFilename } = await begun;
  const state = downloadEnds.get(guid) ||
    await new Promise((resolve) => downloadWaits.set(guid, resolve));
  assert.equal(state, 'completed', `download ${button}`);
  return { name: suggestedFilename, bytes: fs.readFileSync(path.join(downloads, guid)) };
}

async function freshPage(fragment = '') {
  const page = await openPage(browser, kPage, fragment);
  return page;
}

function sameBytes(actual, expected, what) {
  if (Buffer.compare(actual, expected) !== 0) {
    let at = 0;
    while (at < actual.length && actual[at] === expected[at]) ++at;
    assert.fail(`${what}: ${actual.length} bytes against ${expected.length}, first difference at ${at}: ` +
      `${JSON.stringify(actual.subarray(at, at + 60).toString())} / ${JSON.stringify(expected.subarray(at, at + 60).toString())}`);
  }
}

async function checkDownloads(page, run, what) {
  const expected = cliRun(run);
  const cardsText = await download(page, '#text-cards');
  const answersText = await download(page, '#text-answers');
  const cardsRtf = await download(page, '#rtf-cards');
  const answersRtf = await download(page, '#rtf-answers');
  sameBytes(cardsText.bytes, expected.cardsText, `${what}: cards text`);
  sameBytes(answersText.bytes, expected.answersText, `${what}: answers text`);
  sameBytes(cardsRtf.bytes, expected.cardsRtf.bytes, `${what}: cards RTF`);
  sameBytes(answersRtf.bytes, expected.answersRtf.bytes, `${what}: answers RTF`);
  const solutionsText = await download(page, '#text-solutions');
  const solutionsRtf = await download(page, '#rtf-solutions');
  sameBytes(solutionsText.bytes, expected.solutionsText, `${what}: solutions text`);
  sameBytes(solutionsRtf.bytes, expected.solutionsRtf.bytes, `${what}: solutions RTF`);
  assert.equal(solutionsRtf.name, expected.solutionsRtf.name);
  assert.equal(solutionsText.name, expected.solutionsRtf.name.replace(/\.rtf$/, '.txt'));
  assert.equal(cardsRtf.name, expected.cardsRtf.name);
  assert.equal(answersRtf.name, expected.answersRtf.name);
  assert.equal(cardsText.name, expected.cardsRtf.name.replace(/\.rtf$/, '.txt'));
  assert.equal(answersText.name, expected.answersRtf.name.replace(/\.rtf$/, '.txt'));
  // The Word documents, packed in the page by the same deflate as natively.
  for (const [button, file] of [['#docx-cards', expected.cardsDocx], ['#docx-answers', expected.answersDocx],
    ['#docx-solutions', expected.solutionsDocx]]) {
    const docx = await download(page, button);
    sameBytes(docx.bytes, file.bytes, `${what}: ${button}`);
    assert.equal(docx.name, file.name);
  }
  return expected;
}

const tests = [];
function test(name, body) {
  tests.push({ name, body });
}

const kKinds = ['incomplete', 'complete', 'reduced', 'all'];
const kRoots = ['integer', 'rational', 'real'];

test('every kind, root kind and arrangement downloads the command line\'s texts, RTF and DOCX', async () => {
  const page = await freshPage();
  let index = 0;
  for (const kind of kKinds) {
    for (const roots of kRoots) {
      for (const vary of [false, true]) {
        const from = 1 + (index % 5) * 37;
        const run = { from, to: from + 6 + (index % 3), kind, roots, vary, seed: 1000 + index * 7919,
          stamp: index % 4 === 3 ? '(урок 5 & «итог»)' : '(15.12.2026 09:05:00)',
          ...(index % 3 === 1 ? { key: 'strips' } : {}) };
        ++index;
        await page.goto('about:blank');
        await page.goto('file://' + path.resolve(kPage) + '#' + linkOf(run));
        await waitForRun(page, 1);
        await checkDownloads(page, run, `${kind} ${roots} vary=${vary}`);
      }
    }
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a link with Russian words makes the cards of the English ones, and a second opening the same', async () => {
  const run = { from: 3, to: 7, kind: 'reduced', roots: 'rational', vary: true, seed: 1, stamp: '(1.1.2027 8:00:00)' };
  const russian = linkOf({ ...run, kind: 'приведенные', roots: 'рациональные' });
  for (let opening = 0; opening < 2; ++opening) {
    const page = await freshPage(russian);
    await waitForRun(page, 1);
    await checkDownloads(page, run, `opening ${opening + 1}`);
    // The address now carries the English words of the command line.
    const hash = await page.evaluate(() => location.hash);
    assert.equal(hash, '#' + linkOf(run));
    await page.close();
  }
});

test('answers in strips: the check box, the link and the remembered options carry them', async () => {
  const page = await freshPage('from=1&to=2&kind=all&roots=integer&vary=0&seed=5&title=t&key=strips');
  await waitForRun(page, 1);
  assert.equal(await page.$eval('#key', (e) => e.checked), true);
  assert.equal(new URLSearchParams(await page.evaluate(() => location.hash.slice(1))).get('key'), 'strips');
  await page.click('#key');
  await page.click('#generate');
  await waitForRun(page, 2);
  assert.equal(new URLSearchParams(await page.evaluate(() => location.hash.slice(1))).get('key'), null);
  await page.click('#key');
  await page.click('#generate');
  await waitForRun(page, 3);
  const again = await freshPage();
  assert.equal(await again.$eval('#key', (e) => e.checked), true);
  // The tests after this one begin with answers in blocks again.
  await again.click('#key');
  await again.click('#generate');
  await waitForRun(again, 1);
  const wrong = await freshPage('from=1&to=2&key=table');
  assert.match(await wrong.$eval('#problem-key', (e) => e.textContent), /^Ответы в листах: нужно blocks/);
  assert.deepEqual([...page.errors, ...again.errors, ...wrong.errors], []);
  await Promise.all([page.close(), again.close(), wrong.close()]);
});

test('the form makes a run whose link and downloads repeat it, and the options are remembered', async () => {
  const page = await freshPage();
  await page.evaluate(() => {
    document.getElementById('from').value = '3';
    document.getElementById('to').value = '5';
    document.querySelector('input[name="kind"][value="complete"]').checked = true;
    document.querySelector('input[name="roots"][value="real"]').checked = true;
    document.getElementById('vary').checked = true;
    document.getElementById('seed').value = '';
  });
  await page.click('#generate');
  await waitForRun(page, 1);
  const hash = await page.evaluate(() => location.hash.slice(1));
  const fields = Object.fromEntries(new URLSearchParams(hash));
  assert.match(fields.seed, /^\d+$/);
  assert.match(fields.title, /^\(\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d\)$/);
  assert.match(await page.$eval('#status', (e) => e.textContent), new RegExp(`^Ответы проверены: 24 из 24Серия ${fields.seed}$`));
  const run = { from: 3, to: 5, kind: 'complete', roots: 'real', vary: true, seed: fields.seed, stamp: fields.title };
  await checkDownloads(page, run, 'form');
  // The link opened elsewhere makes the very same cards.
  const other = await freshPage(hash);
  await waitForRun(other, 1);
  await checkDownloads(other, run, 'its link');
  await other.close();
  // Opened again without a link, the page shows the last options.
  await page.goto('about:blank');
  const again = await freshPage();
  const shown = await again.evaluate(() => ({
    from: document.getElementById('from').value,
    to: document.getElementById('to').value,
    kind: document.querySelector('input[name="kind"]:checked').value,
    roots: document.querySelector('input[name="roots"]:checked').value,
    vary: document.getElementById('vary').checked,
    count: document.getElementById('count').textContent,
  }));
  assert.deepEqual(shown, { from: '3', to: '5', kind: 'complete', roots: 'real', vary: true, count: 'Всего карточек:  3' });
  await again.close();
  await page.close();
});

test('a title typed in its field stands in the headers, the link and the downloads, and is remembered', async () => {
  const page = await freshPage();
  await page.evaluate(() => {
    document.getElementById('from').value = '2';
    document.getElementById('to').value = '4';
    document.querySelector('input[name="kind"][value="all"]').checked = true;
    document.querySelector('input[name="roots"][value="rational"]').checked = true;
    document.getElementById('vary').checked = false;
    document.getElementById('seed').value = '77';
    document.getElementById('stamp').value = '  8А класс · самостоятельная работа ';
  });
  await page.click('#generate');
  await waitForRun(page, 1);
  const title = '8А класс · самостоятельная работа';
  const hash = await page.evaluate(() => location.hash.slice(1));
  assert.equal(new URLSearchParams(hash).get('title'), title);
  assert.equal(await page.$eval('#cards .card h2', (e) => e.textContent), `Вариант 2. ${title}`);
  const run = { from: 2, to: 4, kind: 'all', roots: 'rational', vary: false, seed: 77, stamp: title };
  await checkDownloads(page, run, 'title');
  // A title the headers cannot take is refused at its field, with the request reader's words.
  await page.evaluate(() => { document.getElementById('stamp').value = 'a\u0007b'; });
  await page.click('#generate');
  await page.waitForFunction(() => document.getElementById('problem-stamp').textContent !== '');
  assert.match(await page.$eval('#problem-stamp', (e) => e.textContent), /^Подпись: /);
  // Opened again, the page shows the title of the last run.
  await page.goto('about:blank');
  const again = await freshPage();
  assert.equal(await again.$eval('#stamp', (e) => e.value), '  8А класс · самостоятельная работа ');
  await again.close();
  await page.close();
});

test('the solutions tab shows each card\'s worked solutions as formulas, filled as it is scrolled', async () => {
  const run = { from: 1, to: 40, kind: 'all', roots: 'real', vary: true, seed: 3, stamp: '(S)' };
  const page = await freshPage(linkOf(run));
  await waitForRun(page, 1);
  await page.click('#tab-solutions');
  await page.waitForSelector('#solutions .solution math');
  const first = await page.evaluate(() => ({
    filled: Number(document.getElementById('solutions').dataset.filled),
    headers: [...document.querySelectorAll('#solutions h2')].map((h) => h.textContent),
    blocks: document.querySelectorAll('#solutions .solution').length,
    text: document.getElementById('solutions').innerText,
    answers: [...document.querySelectorAll('#solutions .solution p:last-child')].map((p) => p.textContent),
  }));
  assert.ok(first.filled > 0 && first.filled < 40, `filled ${first.filled}`);
  assert.equal(first.headers[0], 'Вариант 1. (S)');
  assert.equal(first.blocks, first.filled * 8);
  assert.ok(first.answers.every((answer) => answer.startsWith('Ответ')), first.answers.find((a) => !a.startsWith('Ответ')));
  assert.ok(!first.text.includes('KK('), 'KK( visible');
  assert.ok(!first.text.includes('^'), '^ visible');
  // Scrolled to its end again and again, the tab comes to hold every card.
  for (let i = 0; i < 20; ++i) {
    const filled = await page.evaluate(() => {
      window.scrollTo(0, document.body.scrollHeight);
      return Number(document.getElementById('solutions').dataset.filled);
    });
    if (filled === 40) break;
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  assert.equal(await page.evaluate(() => Number(document.getElementById('solutions').dataset.filled)), 40);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a recent set is listed after a reload and made again byte for byte; an empty series shows the last', async () => {
  const first = { from: 4, to: 6, kind: 'incomplete', roots: 'real', vary: false, seed: 31, stamp: '(1.2.2027 9:00:00)' };
  const second = { from: 1, to: 2, kind: 'reduced', roots: 'integer', vary: true, seed: 32, stamp: '9Б' };
  const page = await freshPage(linkOf(first));
  await waitForRun(page, 1);
  await page.goto('about:blank');
  const next = await freshPage(linkOf(second));
  await waitForRun(next, 1);
  await next.goto('about:blank');
  const again = await freshPage();
  const listed = await again.evaluate(() => ({
    options: [...document.querySelectorAll('#recent option')].map((o) => o.textContent),
    placeholder: document.getElementById('seed').placeholder,
  }));
  assert.ok(listed.options.length >= 3, listed.options.join('\n'));
  assert.match(listed.options[1], /№ 1–2: приведенные, варьировать записи, целые; серия 32; 9Б$/);
  assert.match(listed.options[2], /№ 4–6: неполные, вещественные; серия 31; \(1\.2\.2027 9:00:00\)$/);
  assert.equal(listed.placeholder, 'была 32');
  await again.select('#recent', '1');
  await waitForRun(again, 1);
  await checkDownloads(again, first, 'recent set');
  assert.equal(await again.$eval('#seed', (e) => e.value), '31');
  await again.close();
  await next.close();
  await page.close();
});

test('the keyboard reaches every control, and where it is shows', async () => {
  const page = await freshPage('from=1&to=2&seed=3&title=t');
  await waitForRun(page, 1);
  const seen = new Set();
  for (let step = 0; step < 60; ++step) {
    await page.keyboard.press('Tab');
    const focus = await page.evaluate(() => {
      const e = document.activeElement;
      if (!e || e === document.body) return null;
      const style = getComputedStyle(e);
      return { id: e.id || e.name || e.tagName, style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
    });
    if (!focus) continue;
    seen.add(focus.id);
    assert.notEqual(focus.style, 'none', `${focus.id} shows no focus`);
    assert.ok(focus.width >= 2, `${focus.id}: a focus ring ${focus.width} px wide`);
  }
  for (const id of ['from', 'to', 'seed', 'stamp', 'kind', 'roots', 'vary', 'key', 'generate', 'copy-link', 'docx-cards', 'tab-cards']) {
    assert.ok(seen.has(id), `Tab never reaches ${id}: ${[...seen].join(', ')}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('on a phone 390 px wide nothing scrolls sideways, and Enter in a field makes the cards', async () => {
  const page = await freshPage();
  await page.setViewport({ width: 390, height: 900 });
  await page.evaluate(() => {
    document.getElementById('from').value = '1';
    document.getElementById('to').value = '6';
    document.querySelector('input[name="roots"][value="real"]').checked = true;
    document.getElementById('seed').value = '5';
  });
  await page.focus('#to');
  await page.keyboard.press('Enter');
  await waitForRun(page, 1);
  for (const tab of ['cards', 'answers', 'solutions']) {
    await page.click('#tab-' + tab);
    await page.waitForFunction((t) => !document.getElementById(t).hidden, {}, tab);
    await new Promise((resolve) => setTimeout(resolve, 200));
    const width = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth, client: document.documentElement.clientWidth }));
    assert.ok(width.scroll <= width.client, `${tab}: ${width.scroll} px wide on a ${width.client} px screen`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// Problems of a link or a field: [what is typed, the field told, a piece of the message].
const kBadLinks = [
  { link: 'from=0&to=3', field: 'from', says: 'Начальный №: нужно целое число от 1 до 9999, а не «0»' },
  { link: 'from=abc&to=3', field: 'from', says: 'а не «abc»' },
  { link: 'from=1&to=10000', field: 'to', says: 'Конечный №: нужно целое число от 1 до 9999' },
  { link: 'from=5&to=3', field: 'to', says: 'Конечный № (3) меньше начального (5)' },
  { link: 'from=1&to=3&kind=quadratic', field: 'kind', says: 'Вид уравнений: неизвестный вид' },
  { link: 'from=1&to=3&roots=%D0%B2%D1%81%D0%B5', field: 'roots', says: 'а не «все»' },
  { link: 'from=1&to=3&vary=2', field: 'vary', says: 'варьировать записи' },
  { link: 'from=1&to=3&seed=-1', field: 'seed', says: 'Серия' },
  { link: 'from=1&to=3&seed=18446744073709551616', field: 'seed', says: 'Серия' },
  { link: 'from=1&to=3&stamp=%0A', field: 'stamp', says: 'управляющий символ' },
  { link: 'from=1&to=3&colour=red', field: 'link', says: 'неизвестный параметр «colour»' },
  { link: 'from=1&from=2', field: 'link', says: 'параметр указан дважды «from»' },
  { link: 'from=1&to=%zz', field: 'link', says: 'неверная запись символа' },
  { link: 'from=1&stamp=%FF', field: 'link', says: 'UTF-8' },
];

test('a link with bad values says what is wrong at its field and makes no cards', async () => {
  const page = await freshPage();
  for (const bad of kBadLinks) {
    await page.goto('about:blank');
    await page.goto('file://' + path.resolve(kPage) + '#' + bad.link);
    await page.waitForSelector('body[data-ready="1"]');
    const seen = await page.evaluate((field) => ({
      message: document.getElementById('problem-' + field).textContent,
      status: document.getElementById('status-text').textContent,
      cards: document.querySelectorAll('#cards .card').length,
      runs: document.body.dataset.runs || '0',
    }), bad.field);
    assert.ok(seen.message.includes(bad.says), `${bad.link}: "${seen.message}"`);
    // The status says the run was refused and why, as the window's does; never "Готово.".
    assert.ok(seen.status.startsWith('Карточки не сформированы. ') && seen.status.includes(bad.says),
      `${bad.link}: "${seen.status}"`);
    assert.equal(seen.cards, 0, bad.link);
    assert.equal(seen.runs, '0', bad.link);
  }
  await page.close();
});

const kBadFields = [
  { from: 'abc', to: '3', seed: '', field: 'from', says: 'а не «abc»' },
  { from: '0', to: '3', seed: '', field: 'from', says: 'от 1 до 9999' },
  { from: '1', to: '10000', seed: '', field: 'to', says: 'от 1 до 9999' },
  { from: '5', to: '3', seed: '', field: 'to', says: 'Конечный № (3) меньше начального (5)' },
  { from: '1', to: '3', seed: '12x', field: 'seed', says: 'а не «12x»' },
];

test('bad input in the form is told at its field, makes no cards and keeps the shown ones', async () => {
  const page = await freshPage();
  const type = (fields) => page.evaluate((f) => {
    for (const name of ['from', 'to', 'seed']) document.getElementById(name).value = f[name];
  }, fields);
  for (const bad of kBadFields) {
    await type(bad);
    await page.click('#generate');
    const seen = await page.evaluate((field) => ({
      message: document.getElementById('problem-' + field).textContent,
      invalid: document.getElementById(field).getAttribute('aria-invalid'),
      cards: document.querySelectorAll('#cards .card').length,
    }), bad.field);
    assert.ok(seen.message.includes(bad.says), `${JSON.stringify(bad)}: "${seen.message}"`);
    assert.equal(seen.invalid, 'true');
    assert.equal(seen.cards, 0);
  }
  // A good run, then a typo: the message, and the cards already made stay.
  await type({ from: '1', to: '2', seed: '7' });
  await page.click('#generate');
  await waitForRun(page, 1);
  await type({ from: '1', to: 'x', seed: '7' });
  await page.click('#generate');
  assert.equal(await page.$eval('#problem-to', (e) => e.textContent !== ''), true);
  assert.equal(await page.$$eval('#cards .card', (cards) => cards.length), 2);
  assert.equal(await page.$eval('#problem-from', (e) => e.textContent), '');
  // The status says what was refused, beside the series of the cards still shown.
  assert.equal(await page.$eval('#series-shown', (e) => e.textContent), 'Серия 7');
  await page.close();
});

test('the cards are typeset: x² raised, fractions and roots built up, real minus signs', async () => {
  const run = { from: 1, to: 12, kind: 'all', roots: 'real', vary: true, seed: 5, stamp: '(S)' };
  const expected = cliRun(run);
  const page = await freshPage(linkOf(run));
  await waitForRun(page, 1);
  const shown = await page.evaluate(() => {
    const cards = [...document.querySelectorAll('#cards .card[data-filled]')].map((card) => ({
      header: card.querySelector('h2').textContent,
      lines: [...card.querySelectorAll('li')].map((li) => li.querySelectorAll('msup').length),
    }));
    const math = [...document.querySelectorAll('math')].map((m) => m.textContent).join(' ');
    return {
      cards,
      text: document.body.innerText,
      math,
      fractions: document.querySelectorAll('#cards mfrac').length,
      squareBases: [...document.querySelectorAll('msup > :first-child')].map((e) => e.outerHTML),
    };
  });
  assert.ok(shown.cards.length >= 6, `${shown.cards.length} cards typeset near the top`);
  // Each x^ of the notation is one msup of its line.
  const notation = expected.cardsText.toString().split('\n');
  for (const card of shown.cards) {
    const at = notation.indexOf(card.header);
    assert.ok(at >= 0, card.header);
    const carets = notation.slice(at + 1, at + 9).map((line) => line.split('^').length - 1);
    assert.deepEqual(card.lines, carets, card.header);
  }
  assert.ok(shown.squareBases.every((base) => base === '<mi>x</mi>'), shown.squareBases.find((b) => b !== '<mi>x</mi>'));
  assert.ok(!shown.text.includes('KK('), 'KK( visible');
  assert.ok(!shown.text.includes('^'), '^ visible');
  assert.ok(!shown.math.includes('-'), 'a hyphen for a minus');
  assert.ok(shown.math.includes('\u2212'), 'no real minus sign');
  assert.ok(shown.fractions > 0, 'no mfrac among the cards');
  // The answers, typeset once their tab is shown.
  await page.click('#tab-answers');
  await page.waitForSelector('#answers .answer[data-filled] math');
  assert.ok(await page.$$eval('#answers msqrt', (roots) => roots.length) > 0, 'no msqrt among the answers');
  assert.ok(!(await page.$eval('#answers', (e) => e.innerText)).includes('KK('), 'KK( visible in the answers');
  await page.close();
});

// Pages of a PDF's text in layout: headers and the numbered lines on each page.
function pdfPages(file) {
  const text = spawnSync('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
  assert.equal(text.status, 0, text.stderr);
  return text.stdout.split('\f').filter((page) => page.trim() !== '');
}

test('printed, every card and every answer block lies whole on one A4 page', async () => {
  const run = { from: 1, to: 30, kind: 'all', roots: 'real', vary: true, seed: 11, stamp: '(15.12.2026 10:00:00)' };
  const page = await freshPage(linkOf(run));
  await waitForRun(page, 1);
  const dir = scratchDir();
  for (const sheet of ['cards', 'answers']) {
    await page.evaluate((kind) => window.quadcards.prepareSheet(kind), sheet);
    const file = path.join(dir, sheet + '.pdf');
    await page.pdf({ path: file, preferCSSPageSize: true });
    await page.evaluate(() => window.quadcards.afterPrint());
    const info = spawnSync('pdfinfo', [file], { encoding: 'utf8' }).stdout;
    assert.match(info, /Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)/);
    const pages = pdfPages(file);
    assert.ok(pages.length >= 2, `${sheet}: ${pages.length} pages`);
    const seen = new Set();
    for (const [number, text] of pages.entries()) {
      const headers = sheet === 'cards'
        ? [...text.matchAll(/Вариант (\d+)\./g)].map((m) => Number(m[1]))
        : [...text.matchAll(/(?:^|\s)(\d+)\. \(15\.12\.2026/g)].map((m) => Number(m[1]));
      assert.ok(headers.length > 0, `${sheet} page ${number + 1} has no header`);
      for (const header of headers) seen.add(header);
      // Each of the 8 numbered lines (or answers) once for every header on the page.
      for (let line = 1; line <= 8; ++line) {
        const count = [...text.matchAll(new RegExp(`(?:^|[\\s;])${line}\\)`, 'g'))].length;
        assert.equal(count, headers.length, `${sheet} page ${number + 1}: ${line}) ${count} times for ${headers.length} headers`);
      }
    }
    assert.deepEqual([...seen].sort((a, b) => a - b), Array.from({ length: 30 }, (_, i) => i + 1));
  }
  await page.close();
});

test('9999 cards: the page answers during the run, shows its progress and finishes', async () => {
  const page = await freshPage();
  await page.evaluate(() => {
    document.getElementById('from').value = '1';
    document.getElementById('to').value = '9999';
    document.querySelector('input[name="kind"][value="all"]').checked = true;
    document.querySelector('input[name="roots"][value="real"]').checked = true;
    document.getElementById('vary').checked = true;
    window.ticks = [];
    window.progress = [];
    setInterval(() => {
      window.ticks.push(performance.now());
      const gauge = document.getElementById('Gauge1');
      window.progress.push(gauge.value / gauge.max);
    }, 20);
  });
  await page.click('#generate');
  await waitForRun(page, 1, 600000);
  const seen = await page.evaluate(() => {
    const gaps = window.ticks.slice(1).map((t, i) => t - window.ticks[i]);
    return {
      ticks: window.ticks.length,
      longest: Math.max(...gaps),
      partial: window.progress.filter((p) => p > 0 && p < 1).length,
      cards: document.body.dataset.cards,
      frames: document.querySelectorAll('#cards .card').length,
    };
  });
  assert.equal(seen.cards, '9999');
  // Only the cards near the viewport are in the page.
  assert.ok(seen.frames > 0 && seen.frames < 100, `${seen.frames} cards typeset at once`);
  assert.ok(seen.partial > 0, 'the progress bar never stood between empty and full');
  assert.ok(seen.longest < 1000, `the page stood still for ${Math.round(seen.longest)} ms`);
  // Scrolled to the end, the last card is typeset there, and still only a few.
  await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  await page.waitForFunction(() => [...document.querySelectorAll('#cards .card h2')]
    .some((h) => h.textContent.startsWith('Вариант 9999.')), { timeout: 10000 });
  assert.ok(await page.$$eval('#cards .card', (cards) => cards.length) < 100);
  assert.equal(await page.$$eval('#cards .card:last-child math', (m) => m.length), 8);
  await page.close();
});

let passed = 0;
let failed = 0;
const only = process.env.QUADCARDS_WEB_TEST;
for (const { name, body } of tests) {
  if (only && !name.includes(only)) continue;
  const started = Date.now();
  try {
    await body();
    ++passed;
    console.log(`ok   ${name} (${Date.now() - started} ms)`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}\n     ${String(error && error.stack || error).split('\n').join('\n     ')}`);
  }
}
await close();
fs.rmSync(scratch, { recursive: true, force: true });
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
