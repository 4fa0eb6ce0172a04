// The page: the options as in the window, the run in a worker, the cards typeset lazily,
// links that repeat a run, printing and downloads. The core's script stands before this one.
'use strict';
(() => {
  const $ = (id) => document.getElementById(id);
  const kStorage = 'quadcards.options';
  // The sets made last, the newest first, each with all it takes to make it again exactly.
  const kRecentStorage = 'quadcards.recent';
  const kFileTypes = {
    rtf: 'application/rtf',
    docx: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
    text: 'text/plain;charset=utf-8',
  };
  const kMaxRecent = 20;
  // Cards typeset per step of preparing a print: small enough that the page answers in between.
  const kPrintStep = 200;
  // Cards whose worked solutions are typeset at a time, as the solutions tab is scrolled.
  const kSolutionsStep = 12;

  let core = null;
  let texts = {};
  let worker = null;
  let running = null;
  let shown = null;
  let nextRequest = 1;
  const requests = new Map();

  // "15.12.2026 13:45" now, with ":07" when seconds is set.
  function clockText(seconds) {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${two(d.getDate())}.${two(d.getMonth() + 1)}.${d.getFullYear()} ${two(d.getHours())}:${two(d.getMinutes())}` +
      (seconds ? `:${two(d.getSeconds())}` : '');
  }

  // "(15.12.2026 13:45:07)": the run's date and time, as the window writes them.
  function nowStamp() {
    return `(${clockText(true)})`;
  }

  // A new series, as the window draws one: below a thousand million.
  function newSeries() {
    const value = new Uint32Array(1);
    crypto.getRandomValues(value);
    return String(value[0] % 1000000000);
  }

  function checked(name) {
    const input = document.querySelector(`input[name="${name}"]:checked`);
    return input ? input.value : '';
  }

  function formFields() {
    const fields = {
      from: $('from').value.trim(),
      to: $('to').value.trim(),
      kind: checked('kind'),
      roots: checked('roots'),
      vary: $('vary').checked ? '1' : '0',
      seed: $('seed').value.trim(),
      key: $('key').checked ? 'strips' : 'blocks',
    };
    // An empty title: the date and time of the run stand in the headers.
    const title = $('stamp').value.trim();
    if (title) fields.stamp = title;
    return fields;
  }

  // Fills the form from fields whose words are the English ones of a link the core wrote.
  function setForm(fields, withSeed) {
    $('from').value = fields.from;
    $('to').value = fields.to;
    for (const name of ['kind', 'roots']) {
      const input = document.querySelector(`input[name="${name}"][value="${fields[name]}"]`);
      if (input) input.checked = true;
    }
    $('vary').checked = fields.vary === '1';
    $('key').checked = fields.key === 'strips';
    if (withSeed) {
      $('seed').value = fields.seed;
      // A link repeats its headers too: the text it carries stands in the title field, so that
      // "Сформировать" repeats them, but it is not remembered as the teacher's own title.
      if (fields.stamp !== undefined) {
        $('stamp').value = fields.stamp;
        $('stamp').dataset.fromLink = '1';
      }
    }
    updateCount();
  }

  function updateCount() {
    const first = Number.parseInt($('from').value, 10);
    const last = Number.parseInt($('to').value, 10);
    const count = Number.isFinite(first) && Number.isFinite(last) && last >= first ? last - first + 1 : 0;
    $('count').textContent = texts.cardCount + count;
  }

  function clearProblems() {
    for (const element of document.querySelectorAll('.problem')) element.textContent = '';
    for (const input of document.querySelectorAll('[aria-invalid]')) input.removeAttribute('aria-invalid');
  }

  function showProblem(field, message) {
    const place = $('problem-' + field) || $('problem-link');
    place.textContent = message;
    const input = $(field);
    if (input && input.tagName === 'INPUT') {
      input.setAttribute('aria-invalid', 'true');
      input.focus();
    }
  }

  function setStatus(text, series) {
    $('status-text').textContent = text;
    $('series-shown').textContent = series ? texts.seriesShown.replace('%1', series) : '';
  }

  function clearCards() {
    shown = null;
    sheets = [];
    $('cards').replaceChildren();
    $('answers').replaceChildren();
    solutions.reset();
    $('toolbar').hidden = true;
    $('tabs').hidden = true;
    document.body.dataset.cards = '0';
  }

  function saveOptions(fields) {
    try {
      const { from, to, kind, roots, vary, key } = fields;
      const stored = JSON.parse(localStorage.getItem(kStorage) || 'null');
      const title = $('stamp').dataset.fromLink ? (stored && stored.title) || '' : $('stamp').value;
      localStorage.setItem(kStorage, JSON.stringify({ from, to, kind, roots, vary, key, title }));
    } catch (error) {
      // A browser that keeps nothing (private mode, storage off) still makes cards.
    }
  }

  function recentSets() {
    try {
      const stored = JSON.parse(localStorage.getItem(kRecentStorage) || '[]');
      return Array.isArray(stored) ? stored.filter((set) => set && set.fields && core.checkFields(set.fields).ok) : [];
    } catch (error) {
      return [];
    }
  }

  // A set made now goes first; the same set made before (the same cards) goes from its place.
  function rememberSet(fields) {
    const same = (set) => ['from', 'to', 'kind', 'roots', 'vary', 'seed', 'stamp', 'key'].every((k) => set.fields[k] === fields[k]);
    // When a set was made, as the window lists it: "18.12.2026 11:20".
    const sets = [{ fields, made: clockText(false) }, ...recentSets().filter((set) => !same(set))].slice(0, kMaxRecent);
    try {
      localStorage.setItem(kRecentStorage, JSON.stringify(sets));
    } catch (error) {
      // A browser that keeps nothing lists nothing.
    }
    showRecent();
  }

  function kindLabel(word) {
    return { incomplete: texts.incomplete, complete: texts.complete, reduced: texts.reduced, all: texts.allKinds }[word];
  }

  // The list of recent sets, and the last series in grey in an empty "Серия", as the window shows them.
  function showRecent() {
    const sets = recentSets();
    const select = $('recent');
    const head = document.createElement('option');
    head.value = '';
    head.textContent = sets.length ? texts.recentTitle : texts.recentNone;
    const items = sets.map((set, index) => {
      const f = set.fields;
      const option = document.createElement('option');
      option.value = String(index);
      option.textContent = texts.recentItem.replace('%1', set.made).replace('%2', f.from).replace('%3', f.to)
        .replace('%4', kindLabel(f.kind) + (f.vary === '1' ? texts.recentVaried : ''))
        .replace('%5', texts[f.roots]).replace('%6', f.seed).replace('%7', f.stamp);
      return option;
    });
    select.replaceChildren(head, ...items);
    select.disabled = sets.length === 0;
    $('seed').placeholder = sets.length ? texts.seriesLast.replace('%1', sets[0].fields.seed) : texts.seriesPlaceholder;
  }

  function restoreOptions() {
    try {
      const stored = JSON.parse(localStorage.getItem(kStorage) || 'null');
      if (stored && core.checkFields(stored).ok) setForm(stored, false);
      const titleOnly = { from: '1', to: '1', kind: 'all', roots: 'integer', vary: '0', seed: '' };
      if (stored && typeof stored.title === 'string' && core.checkFields({ ...titleOnly, stamp: stored.title }).ok) {
        $('stamp').value = stored.title;
      }
    } catch (error) {
      // Unreadable options are forgotten; the form keeps its first-start choices.
    }
  }

  // Starts a run of fields; a problem is shown at its field and nothing is made.
  function startRun(fields, fromLink) {
    clearProblems();
    const check = core.checkFields(fields);
    if (!check.ok) {
      if (fromLink) clearCards();
      showProblem(check.field, check.message);
      // The cards still shown keep their series beside the refusal.
      setStatus(texts.runRefused.replace('%1', check.message), shown ? shown.result.seed : '');
      return;
    }
    running = { fromLink };
    $('generate').disabled = true;
    $('Gauge1').max = 1;
    $('Gauge1').value = 0;
    setStatus(texts.working, '');
    const message = { type: 'run', fields, newSeries: newSeries(), nowStamp: nowStamp() };
    if (worker) {
      worker.postMessage(message);
    } else {
      const result = core.run(message.fields, message.newSeries, message.nowStamp, () => {});
      if (result.ok) {
        finishRun(result, core.cardsJson());
      } else {
        failRun(result.field, result.message);
      }
    }
  }

  function failRun(field, message) {
    running = null;
    $('generate').disabled = false;
    clearCards();
    showProblem(field, message);
    setStatus(texts.runRefused.replace('%1', message), '');
  }

  function finishRun(result, cardsJson) {
    const fromLink = running && running.fromLink;
    running = null;
    clearCards();
    const cards = JSON.parse(cardsJson);
    const linkFields = core.readLink(result.link).fields;
    setForm(linkFields, fromLink);
    saveOptions(linkFields);
    if (!result.disagreement.length) rememberSet(linkFields);
    shown = { result, cards };
    history.replaceState(null, '', '#' + result.link);
    $('link').value = location.href;
    // A key that disagrees with the solutions is shown with its cards, and nothing of the run
    // is offered to print or download.
    const disagrees = result.disagreement.length > 0;
    if (disagrees) showProblem('link', result.disagreement.join('\n'));
    buildFrames(cards, () => {
      $('generate').disabled = false;
      $('toolbar').hidden = disagrees;
      $('tabs').hidden = false;
      $('Gauge1').max = 1;
      $('Gauge1').value = 1;
      setStatus(result.checked, result.seed);
      if (!$('solutions').hidden) solutions.show();
      document.body.dataset.cards = String(cards.length);
      document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
    });
  }

  // The typeset card or answer block of card index, as HTML with MathML.
  function frameHtml(kind, index) {
    const view = core.cardView(shown.cards[index]);
    if (kind === 'cards') {
      return `<div class="card" data-filled="1"><h2>${view.header}</h2><ol>` +
        `${view.lines.map((line) => `<li>${line}</li>`).join('')}</ol></div>`;
    }
    return `<div class="answer" data-filled="1"><h2>${view.answersHeader}</h2><p>${view.answers}</p></div>`;
  }

  // A length of the style sheet ("23rem", "12px") in pixels.
  function Pixels(length) {
    const value = parseFloat(length) || 0;
    return /rem\s*$/.test(length) ? value * parseFloat(getComputedStyle(document.documentElement).fontSize) : value;
  }

  // A sheet on screen is a grid of equal frames of which only the rows near the viewport are
  // in the page: a spacer as tall as every row, and a slice of rows moved to where they stand.
  // Memory and the work of a scroll stay the same for 10 cards and for 9999.
  class VirtualSheet {
    constructor(kind) {
      this.kind = kind;
      this.section = $(kind);
      this.spacer = document.createElement('div');
      this.spacer.className = 'spacer';
      this.slice = document.createElement('div');
      this.slice.className = 'slice';
      this.spacer.append(this.slice);
      this.section.replaceChildren(this.spacer);
      this.shown = '';
      this.layout();
    }

    // Columns from the width, and the height of a row from a frame as the style sets it.
    layout() {
      const style = getComputedStyle(this.section);
      const width = this.section.clientWidth || document.documentElement.clientWidth;
      const column = Pixels(style.getPropertyValue('--frame-width'));
      this.gap = Pixels(style.getPropertyValue('--frame-gap'));
      this.columns = Math.max(1, Math.floor((width + this.gap) / (column + this.gap)));
      const probe = document.createElement('div');
      probe.className = this.kind === 'cards' ? 'card' : 'answer';
      this.slice.style.gridTemplateColumns = `repeat(${this.columns}, minmax(0, 1fr))`;
      this.slice.replaceChildren(probe);
      this.row = probe.getBoundingClientRect().height + this.gap;
      this.rows = Math.ceil(shown.cards.length / this.columns);
      this.spacer.style.height = `${Math.max(0, this.rows * this.row - this.gap)}px`;
      this.shown = '';
      this.update();
    }

    // The rows within a screen's height above and below the viewport.
    update() {
      if (this.section.hidden) return;
      const top = -this.section.getBoundingClientRect().top;
      const margin = window.innerHeight;
      const first = Math.max(0, Math.floor((top - margin) / this.row));
      const last = Math.min(this.rows, Math.ceil((top + window.innerHeight + margin) / this.row));
      const key = `${first}:${last}:${this.columns}`;
      if (key === this.shown) return;
      this.shown = key;
      const end = Math.min(shown.cards.length, last * this.columns);
      let html = '';
      for (let index = first * this.columns; index < end; ++index) html += frameHtml(this.kind, index);
      this.slice.innerHTML = html;
      this.slice.style.transform = `translateY(${first * this.row}px)`;
    }
  }

  // The worked solutions, solved and typeset a few cards at a time as the teacher scrolls to
  // them: the tab of 9999 cards opens as fast as that of 10.
  const solutions = {
    next: 0,
    observer: null,
    reset() {
      this.next = 0;
      if (this.observer) this.observer.disconnect();
      this.observer = null;
      $('solutions').replaceChildren();
    },
    html(index) {
      const view = core.solutionsView(shown.cards[index]);
      return `<div class="solution-card"><h2>${view.header}</h2>` +
        view.equations.map((lines) => `<div class="solution">${lines.map((line) => `<p>${line}</p>`).join('')}</div>`)
          .join('') + '</div>';
    },
    more() {
      if (!shown) return;
      const section = $('solutions');
      const end = Math.min(shown.cards.length, this.next + kSolutionsStep);
      let html = '';
      for (; this.next < end; ++this.next) html += this.html(this.next);
      const old = section.querySelector('.more');
      if (old) old.remove();
      section.insertAdjacentHTML('beforeend', html);
      if (this.next < shown.cards.length) {
        const more = document.createElement('p');
        more.className = 'more';
        more.textContent = texts.moreSolutions;
        section.append(more);
        if (!this.observer) {
          this.observer = new IntersectionObserver((entries) => {
            if (entries.some((entry) => entry.isIntersecting)) this.more();
          }, { rootMargin: '600px' });
        }
        this.observer.disconnect();
        this.observer.observe(more);
      }
      section.dataset.filled = String(this.next);
    },
    show() {
      if (this.next === 0) this.more();
    },
  };

  let sheets = [];
  let scheduled = false;
  function scheduleUpdate(relayout) {
    if (scheduled) return;
    scheduled = true;
    requestAnimationFrame(() => {
      scheduled = false;
      for (const sheet of sheets) {
        if (relayout) sheet.layout();
        else sheet.update();
      }
    });
  }

  function buildFrames(cards, done) {
    sheets = [new VirtualSheet('cards'), new VirtualSheet('answers')];
    done();
  }

  // Every frame of a sheet typeset in the print sheet, a step at a time, before it is printed.
  function prepareSheet(kind) {
    return new Promise((resolve) => {
      const sheet = $('print');
      sheet.replaceChildren();
      sheet.className = kind;
      let next = 0;
      const step = () => {
        if (!shown) return resolve();
        const end = Math.min(shown.cards.length, next + kPrintStep);
        let html = '';
        for (; next < end; ++next) html += frameHtml(kind, next);
        sheet.insertAdjacentHTML('beforeend', html);
        if (next < shown.cards.length) {
          setTimeout(step, 0);
        } else {
          document.body.dataset.print = kind;
          resolve();
        }
      };
      step();
    });
  }

  async function print(kind) {
    await prepareSheet(kind);
    window.print();
  }

  function afterPrint() {
    delete document.body.dataset.print;
    $('print').replaceChildren();
  }

  function requestFile(kind, which) {
    if (!worker) {
      return Promise.resolve(core.file(kind, which));
    }
    const id = nextRequest++;
    return new Promise((resolve, reject) => {
      requests.set(id, { resolve, reject });
      worker.postMessage({ type: 'file', kind, which, id });
    });
  }

  async function download(kind, which) {
    if (!shown) return;
    try {
      const file = await requestFile(kind, which);
      const type = kFileTypes[kind];
      const url = URL.createObjectURL(new Blob([file.bytes], { type }));
      const link = document.createElement('a');
      link.href = url;
      link.download = file.name;
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 60000);
    } catch (error) {
      setStatus(String(error && error.message || error), '');
    }
  }

  async function copyLink() {
    const link = location.href;
    try {
      await navigator.clipboard.writeText(link);
    } catch (error) {
      // Without the clipboard API (some browsers on file://) the shown link is copied.
      $('link').select();
      document.execCommand('copy');
    }
    setStatus(texts.linkCopied, shown && shown.result.seed);
  }

  function showTab(which) {
    for (const name of ['cards', 'answers', 'solutions']) {
      $(name).hidden = name !== which;
      $('tab-' + name).setAttribute('aria-selected', String(name === which));
    }
    if (which === 'solutions') solutions.show();
    else scheduleUpdate(true);
  }

  function onWorkerMessage(event) {
    const message = event.data;
    if (message.type === 'progress') {
      $('Gauge1').max = Math.max(1, message.maximum);
      $('Gauge1').value = message.value;
    } else if (message.type === 'done') {
      finishRun(message.result, message.cards);
    } else if (message.type === 'problem') {
      failRun(message.field, message.message);
    } else if (message.type === 'file' || message.type === 'failed') {
      const request = requests.get(message.id);
      if (request) {
        requests.delete(message.id);
        if (message.type === 'file') request.resolve(message.file);
        else request.reject(new Error(message.message));
      } else if (message.type === 'failed' && running) {
        failRun('link', message.message);
      }
    }
  }

  function startWorker() {
    try {
      const source = $('quadcore').textContent + '\n' + $('quadworker').textContent;
      const url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
      worker = new Worker(url);
      worker.onmessage = onWorkerMessage;
      worker.onerror = () => {
        // A browser that refuses the worker still makes cards, on the page itself.
        worker = null;
        setStatus(texts.noWorker, '');
        if (running) {
          const fields = formFields();
          running = null;
          startRun(fields, false);
        }
      };
    } catch (error) {
      worker = null;
    }
  }

  function readLocation() {
    const fragment = location.hash.replace(/^#/, '');
    if (!fragment || (shown && fragment === shown.result.link)) return;
    const link = core.readLink(fragment);
    if (!link.ok) {
      clearCards();
      clearProblems();
      showProblem(link.field, link.message);
      setStatus(texts.runRefused.replace('%1', link.message), '');
      return;
    }
    startRun(link.fields, true);
  }

  async function start() {
    core = await createQuadCore();
    texts = core.pageTexts();
    for (const element of document.querySelectorAll('[data-text]')) {
      element.textContent = texts[element.dataset.text];
    }
    document.title = texts.title;
    for (const paragraph of texts.helpParagraphs) {
      const p = document.createElement('p');
      p.textContent = paragraph;
      $('help-text').append(p);
    }
    $('recent').title = texts.recentHint;
    $('recent').setAttribute('aria-label', texts.recentTitle);
    $('seed').title = texts.seriesHint;
    $('stamp').placeholder = texts.titlePlaceholder;
    $('stamp').title = texts.titleHint;
    $('generate').title = texts.generateHint;
    restoreOptions();
    showRecent();
    updateCount();
    startWorker();
    $('from').addEventListener('input', updateCount);
    $('stamp').addEventListener('input', () => delete $('stamp').dataset.fromLink);
    $('recent').addEventListener('change', () => {
      const set = recentSets()[Number($('recent').value)];
      $('recent').value = '';
      // Made again exactly: its series and headers, as a link would make it.
      if (set) startRun(set.fields, true);
    });
    $('to').addEventListener('input', updateCount);
    $('options').addEventListener('submit', (event) => {
      event.preventDefault();
      startRun(formFields(), false);
    });
    $('copy-link').addEventListener('click', copyLink);
    $('print-cards').addEventListener('click', () => print('cards'));
    $('print-answers').addEventListener('click', () => print('answers'));
    $('rtf-cards').addEventListener('click', () => download('rtf', 0));
    $('rtf-answers').addEventListener('click', () => download('rtf', 1));
    $('text-cards').addEventListener('click', () => download('text', 0));
    $('text-answers').addEventListener('click', () => download('text', 1));
    $('rtf-solutions').addEventListener('click', () => download('rtf', 2));
    $('docx-cards').addEventListener('click', () => download('docx', 0));
    $('docx-answers').addEventListener('click', () => download('docx', 1));
    $('docx-solutions').addEventListener('click', () => download('docx', 2));
    $('text-solutions').addEventListener('click', () => download('text', 2));
    $('tab-cards').addEventListener('click', () => showTab('cards'));
    $('tab-answers').addEventListener('click', () => showTab('answers'));
    $('tab-solutions').addEventListener('click', () => showTab('solutions'));
    window.addEventListener('afterprint', afterPrint);
    window.addEventListener('scroll', () => scheduleUpdate(false), { passive: true });
    window.addEventListener('resize', () => scheduleUpdate(true));
    window.addEventListener('hashchange', readLocation);
    // The tests (and a curious teacher's console) prepare a sheet for printing as the buttons do.
    window.quadcards = { prepareSheet, afterPrint };
    $('generate').disabled = false;
    setStatus(texts.chooseAction, '');
    document.body.dataset.ready = '1';
    readLocation();
  }

  start();
})();
