// The web build in a real browser: headless Chromium, driven by playwright-core with real input
// and real time. From a fresh profile it loads the page, sees the hero choice "(1)" drawn, taps
// its way to Art 1, runs it to the exit with keys and two fingers at once (the joystick held
// while the jump is tapped), then reloads the page and finds the coins and the level record kept;
// last, the arena's lobby says when no room server answers.
//
// Usage: node browser_test.mjs WEB_BUILD_FOLDER [SCREENSHOT_FOLDER]
// Exit codes: 0 passed, 1 failed, 77 no Chromium on this machine (the suite counts it skipped).
import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { findChromium, freePort, launch, serve } from './browser.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const build = resolve(process.argv[2] || join(here, '../../build-web'));
const shots = process.argv[3] ? resolve(process.argv[3]) : null;
// A jump pressed with the hero between x 27.9 and 30 clears the first pit (its edge is at 30):
// aimed early in that window, the press may come up to a quarter second late.
const kPitJumpX = 28.3;
const kLevelSeconds = 40; // Art 1 takes about 12 s; the bound only stops a stuck run

function fail(message) {
  console.error('FAIL: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}
function check(condition, message) {
  if (!condition) fail(message);
  console.log('ok: ' + message);
}

// The game's state dump (the same JSON as --dump), read through the function the page exposes.
async function state(page, fields = 'Text.text') {
  // Until the game runs its frames (and while a page is being replaced) there is no state.
  const text = await page.evaluate((f) => window.Module && Module.triadaRunning &&
      Module.ccall('triada_state', 'string', ['string'], [f]), fields).catch(() => null);
  return text ? JSON.parse(text) : null;
}
const object = (dump, name) => dump && dump.objects.find((o) => o.name === name);
const stored = (dump, key) => dump && dump.prefs && dump.prefs[key] !== undefined ? dump.prefs[key] : undefined;

async function waitFor(page, what, predicate, seconds, { fields = 'Text.text', every = 100 } = {}) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page, fields);
    if (last && predicate(last)) return last;
    await page.waitForTimeout(every);
  }
  const hero = last && object(last, 'Art');
  fail(`${what} within ${seconds} s (last scene: ${last ? last.scene : 'none'}${hero ? ', hero at ' + hero.position.join(' ') : ''})`);
}

// The centre of an active UI element in page pixels (the game draws in device pixels).
async function centreOf(page, name) {
  return page.evaluate((n) => {
    const r = JSON.parse(Module.ccall('triada_ui_rect', 'string', ['string'], [n]));
    if (!r) return null;
    const c = Module.canvas;
    const sx = c.clientWidth / c.width, sy = c.clientHeight / c.height;
    return { x: (r[0] + r[2] / 2) * sx, y: (r[1] + r[3] / 2) * sy, w: r[2] * sx, h: r[3] * sy };
  }, name);
}

// Touches through the browser's own input pipeline (CDP), several fingers at once.
class Fingers {
  constructor(cdp) { this.cdp = cdp; this.down = new Map(); }
  async send(type) {
    const touchPoints = [...this.down.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 4, radiusY: 4, force: 1 }));
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  }
  async press(id, p) { this.down.set(id, p); await this.send('touchStart'); }
  async move(id, p) { this.down.set(id, p); await this.send('touchMove'); }
  async lift(id) {
    this.down.delete(id);
    // The protocol lists the fingers still down: a move without this one lifts it alone, an
    // end (always empty) lifts the last.
    await this.send(this.down.size ? 'touchMove' : 'touchEnd');
  }
  async tap(id, p) { await this.press(id, p); await new Promise((r) => setTimeout(r, 80)); await this.lift(id); }
}

async function tapButton(page, fingers, name, nextScene) {
  const at = await centreOf(page, name);
  check(at !== null, `"${name}" is on screen`);
  await fingers.tap(1, at);
  if (nextScene) await waitFor(page, `"${nextScene}" after tapping "${name}"`, (s) => s.scene === nextScene, 10);
}

async function canvasIsDrawn(page) {
  const png = await page.locator('#canvas').screenshot();
  // A blank or single-colour canvas compresses to almost nothing; a drawn screen does not.
  return gzipSync(png).length > 8000;
}

async function main() {
  const browserPath = findChromium();
  if (!browserPath) { console.log('SKIP: no chromium on PATH'); process.exit(77); }
  for (const f of ['index.html', 'triada.js', 'triada.wasm', 'triada.data'])
    if (!existsSync(join(build, f))) fail(`${join(build, f)} is missing: run scripts/build-web.sh`);

  const sizes = {};
  for (const f of ['triada.js', 'triada.wasm', 'triada.data', 'index.html', 'page.js', 'page.css']) {
    const body = readFileSync(join(build, f));
    sizes[f] = { bytes: statSync(join(build, f)).size, gzip: gzipSync(body, { level: 9 }).length };
  }
  const total = Object.values(sizes).reduce((a, s) => a + s.gzip, 0);
  console.log('download, gzip: ' + (total / 1048576).toFixed(2) + ' MiB ' + JSON.stringify(sizes));

  const { url, stop } = await serve(build);
  const { context, close } = await launch({ viewport: { width: 1280, height: 720 }, hasTouch: true });
  try {
    let page = context.pages()[0] || await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (/first screen|room service|saves:/.test(m.text())) console.log('page: ' + m.text()); });
    const cdp = await context.newCDPSession(page);
    let fingers = new Fingers(cdp);

    await page.goto(url);
    await page.waitForFunction(() => window.triadaFirstScreenMs, null, { timeout: 20000 });
    console.log('first screen: ' + (await page.evaluate(() => window.triadaFirstScreenMs)).toFixed(0) + ' ms');
    const choice = await waitFor(page, 'the hero choice "(1)"', (s) => s.scene === '(1)', 15);
    check(choice.objects.some((o) => o.active && o.components && o.components.Text &&
                                      o.components.Text.text === 'Выберите героя'), '"(1)" shows "Выберите героя"');
    check(await canvasIsDrawn(page), 'the canvas holds a drawn screen');
    check(await page.evaluate(() => getComputedStyle(Module.canvas).touchAction) === 'none',
          'the canvas takes touches itself (no browser scroll or zoom)');
    if (shots) await page.screenshot({ path: join(shots, 'web-desktop-1280x720.png') });
    check(stored(choice, 'LevelComplete') === undefined || stored(choice, 'LevelComplete') === -1,
          'a fresh profile has no level record');

    // Through the menus by touch: the Art hub, its map, level 1.
    await tapButton(page, fingers, 'ArtButton', 'Menu');
    await tapButton(page, fingers, 'MapButton', 'Map');
    await tapButton(page, fingers, 'Level 1', 'Art 1');

    // The first stretch on the keyboard...
    const started = await waitFor(page, 'the hero in Art 1', (s) => object(s, 'Art'), 5);
    const startX = object(started, 'Art').position[0];
    await page.keyboard.down('ArrowRight');
    const ran = await waitFor(page, 'the hero running under the arrow key', (s) => object(s, 'Art').position[0] > startX + 8, 10);
    await page.keyboard.up('ArrowRight');
    check(object(ran, 'Art').position[0] > startX + 8, 'the arrow key runs the hero right');

    // ...then two fingers: the joystick pushed right and held, the jump tapped over the pit.
    const stick = await centreOf(page, 'Joystick');
    check(stick !== null, 'the on-screen joystick is on screen');
    await fingers.press(1, { x: stick.x, y: stick.y });
    await fingers.move(1, { x: stick.x + stick.w, y: stick.y });
    const framesBefore = (await state(page)).frames;
    const t0 = Date.now();
    // Positions only (no type is called "-"), read often: the jump must come in time.
    await waitFor(page, 'the hero at the pit on the joystick', (s) => object(s, 'Art').position[0] >= kPitJumpX, 15,
                  { fields: '-', every: 10 });
    const jump = await centreOf(page, 'JumpButton');
    check(jump !== null, 'the jump button is on screen');
    await fingers.press(2, jump);
    await page.waitForTimeout(120);
    await fingers.lift(2);
    const done = await waitFor(page, 'the exit of Art 1 and the map after it', (s) => s.scene === 'Map', kLevelSeconds);
    const seconds = (Date.now() - t0) / 1000;
    const fps = (done.frames - framesBefore) / seconds;
    console.log(`level frames: ${(done.frames - framesBefore)} in ${seconds.toFixed(1)} s = ${fps.toFixed(1)} frames a second`);
    await fingers.lift(1);
    const coins = stored(done, 'Money');
    check(stored(done, 'LevelComplete') === 1, 'the level record says Art 1 is done');
    check(coins >= 5, `coins were collected on the way (${coins})`);
    if (shots) await page.screenshot({ path: join(shots, 'web-map-after-art1.png') });

    // A reload at once, while the map is still fresh: the page stores the saves as it goes away.
    await page.reload();
    await page.waitForFunction(() => window.triadaFirstScreenMs, null, { timeout: 20000 });
    const again = await waitFor(page, 'the game after the reload', (s) => s.scene === '(1)', 15);
    check(stored(again, 'Money') === coins, `the coins are kept over the reload (${stored(again, 'Money')})`);
    check(stored(again, 'LevelComplete') === 1, 'the level record is kept over the reload');

    // The settings file alike: a volume changed, the tab closed a second later and opened anew.
    const music = async (p) => {
      const s = await waitFor(p, 'the settings screen', (d) => object(d, 'MusicValue'), 10);
      return object(s, 'MusicValue').components.Text.text;
    };
    await tapButton(page, fingers, 'SettingsButton');
    const before = await music(page);
    await tapButton(page, fingers, 'MusicDownButton');
    await waitFor(page, 'the music volume turned down', (d) => object(d, 'MusicValue').components.Text.text !== before, 5);
    const turned = await music(page);
    // What a closed tab may lose is the last second at most.
    await page.waitForTimeout(1000);
    await page.close({ runBeforeUnload: true });
    page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    fingers = new Fingers(await context.newCDPSession(page));
    await page.goto(url);
    const reopened = await waitFor(page, 'the game in a new tab', (s) => s.scene === '(1)', 20);
    check(stored(reopened, 'Money') === coins, 'the coins are there in a new tab');
    await tapButton(page, fingers, 'SettingsButton');
    check(await music(page) === turned, `the music volume set a second before the tab closed is kept (${before} -> ${turned})`);

    // With no room server at the address the page names, the arena's lobby says so instead of
    // waiting forever (the arena with a server is web_and_desktop_players_share_an_arena).
    await page.goto(url + '?scene=Lobby&server=127.0.0.1:' + await freePort());
    const says = (s) => s.scene === 'Lobby' && object(s, 'LogText') &&
                        object(s, 'LogText').components.Text.text.includes('Нет связи с сервером комнат');
    check(says(await waitFor(page, 'the lobby telling there is no room server', says, 15)),
          'the lobby says there is no room server to reach');
    // The canvas follows the window (a phone turned, a desktop window resized), drawn 1:1.
    await page.setViewportSize({ width: 900, height: 700 });
    await page.waitForFunction(() => Module.canvas.width === 900 && Module.canvas.height === 700, null, { timeout: 5000 })
      .catch(() => {});
    const fit = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, Module.canvas.clientWidth,
                                          Module.canvas.clientHeight]);
    check(fit.join() === '900,700,900,700', `the canvas fills a resized window without stretching (${fit.join(' ')})`);
    check(errors.length === 0, 'no script errors on the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  } finally {
    await close();
    stop();
  }
}

main().catch((e) => {
  if (!process.exitCode) { console.error(e); process.exitCode = 1; }
});
