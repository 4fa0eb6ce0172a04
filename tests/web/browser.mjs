// Debian's chromium, headless, as the browser tests and the benchmark start it: a fresh
// profile each time, and nothing that reaches out to the network.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const kChromium = process.env.QUADCARDS_CHROMIUM || '/usr/bin/chromium';

// extraArgs: more switches, as the benchmark's one renderer process.
export async function launchBrowser(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quadcards-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    userDataDir: profile,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', ...extraArgs],
  });
  const close = async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// The page opened from a file, its link after "#"; resolves once the core is loaded and, for a
// link, its run is shown or its problem told.
export async function openPage(browser, pagePath, fragment = '') {
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.setViewport({ width: 1280, height: 1000 });
  await page.goto('file://' + path.resolve(pagePath) + (fragment ? '#' + fragment : ''));
  await page.waitForSelector('body[data-ready="1"]');
  return page;
}

// Waits until the page shows run number `runs` (its cards built, its answers checked).
export async function waitForRun(page, runs, timeout = 120000) {
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) >= n, { timeout, polling: 50 }, runs);
}
