// The pictures of the web build in docs/: a level on a phone's landscape page (800x360 at a
// device pixel ratio of 3, so 2400x1080 pixels, after a touch, so the on-screen controls show)
// and the hero choice on a desktop page.
// Usage: node screenshots.mjs WEB_BUILD_FOLDER OUT_FOLDER
import { join, resolve } from 'node:path';
import { launch, serve } from './browser.mjs';

const build = resolve(process.argv[2]);
const out = resolve(process.argv[3]);
const { url, stop } = await serve(build);

async function shoot(file, width, height, scale, query, touch) {
  const { context, close } = await launch({ viewport: { width, height }, deviceScaleFactor: scale, hasTouch: touch });
  const page = context.pages()[0] || await context.newPage();
  await page.goto(url + query);
  await page.waitForFunction(() => window.triadaFirstScreenMs, null, { timeout: 20000 });
  if (touch) await page.touchscreen.tap(width / 2, height / 3);
  await page.waitForTimeout(2500);
  await page.screenshot({ path: join(out, file) });
  await close();
}
try {
  await shoot('web-phone-2400x1080.png', 800, 360, 3, '?scene=Art%201', true);
  await shoot('web-desktop-1600x900.png', 1600, 900, 1, '', false);
} finally {
  stop();
}
