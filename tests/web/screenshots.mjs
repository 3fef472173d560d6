// The pictures of the web build in docs/: a level on a phone-sized landscape page (2400x1080,
// after a touch, so the on-screen controls show) and the hero choice on a desktop page.
// Usage: node screenshots.mjs WEB_BUILD_FOLDER OUT_FOLDER
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const build = resolve(process.argv[2]);
const out = resolve(process.argv[3]);
const server = spawn(process.execPath, [join(here, '../../scripts/web/serve.mjs'), build, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((r) => server.stdout.once('data', (d) => r(d.toString().trim())));
const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) args.push('--no-sandbox');

async function shoot(file, width, height, query, touch) {
  const profile = mkdtempSync(join(tmpdir(), 'triada-shot-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.TRIADA_CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(), headless: true, args,
    viewport: { width, height }, hasTouch: touch });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url + query);
  await page.waitForFunction(() => window.triadaFirstScreenMs, null, { timeout: 20000 });
  if (touch) await page.touchscreen.tap(width / 2, height / 3);
  await page.waitForTimeout(2500);
  await page.screenshot({ path: join(out, file) });
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
try {
  await shoot('web-phone-2400x1080.png', 2400, 1080, '?scene=Art%201', true);
  await shoot('web-desktop-1600x900.png', 1600, 900, '', false);
} finally {
  server.kill();
}
