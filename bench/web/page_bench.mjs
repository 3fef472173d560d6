// The web build's figures: the download (gzip -9, as the loopback server sends it), the time from
// page load to the first screen over several fresh profiles, and the frame rate of a level in
// headless Chromium (software GL) with the page left alone while it runs.
// Usage: node bench/web/page_bench.mjs [WEB_BUILD_FOLDER]   (after scripts/build-web.sh)
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/browser.mjs';

const build = resolve(process.argv[2] || 'build-web');
const kLoads = 5;
const kSeconds = 10;

let bytes = 0;
let gzip = 0;
for (const f of ['index.html', 'page.js', 'page.css', 'triada.js', 'triada.wasm', 'triada.data']) {
  const body = readFileSync(join(build, f));
  bytes += body.length;
  gzip += gzipSync(body, { level: 9 }).length;
}
console.log(`download: ${(gzip / 1048576).toFixed(2)} MiB gzip, ${(bytes / 1048576).toFixed(2)} MiB unpacked`);

const { url, stop } = await serve(build);
const frameCount = (page) => page.evaluate(() => JSON.parse(Module.ccall('triada_state', 'string', ['string'], ['-'])).frames);
try {
  const firsts = [];
  for (let i = 0; i < kLoads; ++i) {
    const { context, close } = await launch({ viewport: { width: 1280, height: 720 } });
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.triadaFirstScreenMs, null, { timeout: 20000 });
    firsts.push(await page.evaluate(() => window.triadaFirstScreenMs));
    await close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`first screen: median ${firsts[kLoads >> 1].toFixed(0)} ms, ` +
              `best ${firsts[0].toFixed(0)}, worst ${firsts[kLoads - 1].toFixed(0)} (${kLoads} fresh profiles)`);

  for (const [width, height] of [[1280, 720], [2400, 1080]]) {
    const { context, close } = await launch({ viewport: { width, height } });
    const page = context.pages()[0] || await context.newPage();
    await page.goto(url + '?scene=Art%201');
    await page.waitForFunction(() => Module.triadaRunning, null, { timeout: 20000 });
    await page.waitForTimeout(1000);
    const before = await frameCount(page);
    await page.waitForTimeout(kSeconds * 1000);
    const fps = ((await frameCount(page)) - before) / kSeconds;
    console.log(`Art 1 at ${width}x${height}: ${fps.toFixed(1)} frames a second`);
    await close();
  }
} finally {
  stop();
}
