// The page on phone and desktop screens, in headless Chromium: the canvas draws at the device's
// own pixels, the page's fullscreen button stands on none of the game's buttons or on-screen
// controls (in a level after a touch, and on the map) and goes fullscreen when tapped, and a
// portrait phone is asked to turn.
//
// Usage: node page_fit_test.mjs WEB_BUILD_FOLDER [SCREENSHOT_FOLDER]
// Exit codes: 0 passed, 1 failed, 77 no Chromium on this machine (the suite counts it skipped).
import { existsSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { findChromium, launch, serve } from './browser.mjs';

const build = resolve(process.argv[2]);
const shots = process.argv[3] ? resolve(process.argv[3]) : null;
let failed = false;
function check(condition, message) {
  console.log((condition ? 'ok: ' : 'FAIL: ') + message);
  if (!condition) failed = true;
}

// 2400x1080 phones at device pixel ratios 3 and 2, and three desktop windows.
const screens = [
  { name: 'phone-2400x1080-dpr3', width: 800, height: 360, scale: 3, touch: true, fullscreen: true },
  { name: 'phone-2400x1080-dpr2', width: 1200, height: 540, scale: 2, touch: true },
  { name: 'desktop-1280x720', width: 1280, height: 720, scale: 1, touch: false },
  { name: 'desktop-1920x1080', width: 1920, height: 1080, scale: 1, touch: false },
  { name: 'desktop-1366x768', width: 1366, height: 768, scale: 1, touch: false },
];

// The fullscreen button and the game's controls, both in CSS pixels.
async function layout(page) {
  return page.evaluate(() => {
    const ui = JSON.parse(Module.UTF8ToString(Module._triada_ui_footprint()));
    const k = Module.canvas.clientWidth / Module.canvas.width;
    const b = document.getElementById('fullscreen');
    const r = b.getBoundingClientRect();
    return {
      button: getComputedStyle(b).display === 'none' ? null : [r.left, r.top, r.width, r.height],
      controls: ui.controls.map((c) => c.map((v) => v * k)),
      canvas: [Module.canvas.width, Module.canvas.height],
    };
  });
}
const meets = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

async function open(page, url, scene, touch) {
  await page.goto(url + '?scene=' + encodeURIComponent(scene));
  await page.waitForFunction(() => window.triadaFirstScreenMs && Module.triadaRunning, null, { timeout: 20000 });
  // On a touch screen the on-screen controls show after the first touch.
  if (touch) await page.touchscreen.tap(page.viewportSize().width / 2, page.viewportSize().height / 3);
  await page.waitForTimeout(1000);
}

async function main() {
  if (!findChromium()) { console.log('SKIP: no chromium on PATH'); process.exit(77); }
  if (!existsSync(join(build, 'index.html'))) { check(false, `${build} holds the web build`); return; }
  const { url, stop } = await serve(build);
  try {
    for (const s of screens) {
      const { context, close } = await launch({ viewport: { width: s.width, height: s.height },
                                                deviceScaleFactor: s.scale, hasTouch: s.touch });
      try {
        const page = context.pages()[0] || await context.newPage();
        for (const scene of ['Art 1', 'Map']) {
          await open(page, url, scene, s.touch);
          const l = await layout(page);
          const want = [Math.round(s.width * s.scale), Math.round(s.height * s.scale)];
          check(l.canvas.join() === want.join(), `${s.name}, ${scene}: the canvas draws ${want.join('x')} pixels (${l.canvas.join('x')})`);
          check(l.controls.length >= 2, `${s.name}, ${scene}: the game reports its controls (${l.controls.length})`);
          check(l.button !== null, `${s.name}, ${scene}: the fullscreen button is shown`);
          if (!l.button) continue;
          const inside = l.button[0] >= 0 && l.button[1] >= 0 && l.button[0] + l.button[2] <= s.width &&
                         l.button[1] + l.button[3] <= s.height;
          const under = l.controls.filter((c) => meets(l.button, c));
          check(inside && under.length === 0,
                `${s.name}, ${scene}: the fullscreen button at ${l.button.map(Math.round).join(' ')} is on screen and on no game control` +
                (under.length ? ' (under it: ' + JSON.stringify(under) + ')' : ''));
          if (shots) await page.screenshot({ path: join(shots, `web-${s.name}-${scene.replace(' ', '')}.png`) });
        }
        if (s.fullscreen) {
          // A tap on the button: the page goes fullscreen, the button goes, the canvas still fills it.
          await page.tap('#fullscreen');
          await page.waitForTimeout(500);
          const after = await page.evaluate(() => [!!document.fullscreenElement,
            getComputedStyle(document.getElementById('fullscreen')).display, Module.canvas.width, Module.canvas.height]);
          check(after[0] && after[1] === 'none', `${s.name}: a tap on the button goes fullscreen and hides it (${after.join(' ')})`);
        }
      } finally {
        await close();
      }
    }
    // A phone held upright: the page asks to turn it, and the notice goes when it is turned.
    const { context, close } = await launch({ viewport: { width: 360, height: 800 }, deviceScaleFactor: 3, hasTouch: true });
    try {
      const page = context.pages()[0] || await context.newPage();
      await open(page, url, 'Art 1', false);
      const shown = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
      check(await shown(), 'a portrait phone is asked to turn');
      if (shots) await page.screenshot({ path: join(shots, 'web-phone-portrait.png') });
      await page.setViewportSize({ width: 800, height: 360 });
      await page.waitForTimeout(300);
      check(!(await shown()), 'the notice goes when the phone is turned');
    } finally {
      await close();
    }
  } finally {
    stop();
  }
  if (failed) process.exitCode = 1;
}

main().catch((e) => { console.error(e); process.exitCode = 1; });
