// A browser and a desktop game in one arena room: a real triada-server with its WebSocket port,
// the web build in headless Chromium (over WebSocket) and a headless desktop game (over ENet).
// The browser waits in a quiet lobby, creates the room and the desktop joins through the lobby's
// buttons; each sees the other's hero move, each one's melee lowers the other hero's health on
// that hero's own client, a dropped connection brings the browser back into the room, and the
// browser player leaves for "(1)", which the desktop sees.
//
// Usage: node mixed_arena_test.mjs WEB_BUILD TRIADA TRIADA_SERVER WORK_FOLDER
// Exit codes: 0 passed, 1 failed, 77 no Chromium or no web build (the suite counts it skipped).
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, openSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { connect, createServer } from 'node:net';
import { join, resolve } from 'node:path';
import { findChromium, freePort, launch, serve } from './browser.mjs';

const [build, game, roomServer, work] = process.argv.slice(2).map((p) => p && resolve(p));
const kFields = 'ArtScr1.health,ArtScr1.death,ArtScr1.DeathCount,PhotonView,Text.text';

function fail(message) {
  console.error('FAIL: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}
const began = Date.now();
function check(condition, message) {
  if (!condition) fail(message);
  console.log(`ok (${((Date.now() - began) / 1000).toFixed(1)} s): ${message}`);
}

function start(binary, args, log) {
  const out = openSync(log, 'w');
  const child = spawn(binary, args, { stdio: ['ignore', 'ignore', out] });
  child.exited = new Promise((done) => child.once('exit', (code, signal) => done(signal ? 128 : code)));
  return child;
}
const within = (promise, seconds, what) => Promise.race([promise, new Promise((_, no) =>
  setTimeout(() => no(new Error(what + ' within ' + seconds + ' s')), seconds * 1000))]);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function state(page) {
  // Until the game runs its frames (and while a page is being replaced) there is no state.
  const text = await page.evaluate((f) => window.Module && Module.triadaRunning &&
      Module.ccall('triada_state', 'string', ['string'], [f]), kFields).catch(() => null);
  return text ? JSON.parse(text) : null;
}
async function waitFor(page, what, predicate, seconds) {
  const end = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await page.waitForTimeout(50);
  }
  fail(`${what} within ${seconds} s (last scene: ${last ? last.scene : 'none'})`);
}
// Where a hero comes to rest: its x once two looks 200 ms apart agree.
async function standing(page, actor) {
  let x = null;
  for (let i = 0; i < 50; ++i) {
    const now = heroes(await state(page)).get(actor).position[0];
    if (x !== null && Math.abs(now - x) < 0.02) return now;
    x = now;
    await page.waitForTimeout(200);
  }
  fail('the hero of actor ' + actor + ' never stands still');
}
// The networked Art heroes of a dump by owner actor.
function heroes(dump) {
  const out = new Map();
  for (const o of dump.objects)
    if (o.components && o.components.ArtScr1 && o.components.PhotonView) out.set(o.components.PhotonView.ownerActor, o);
  return out;
}
const logText = (dump) => {
  const o = dump.objects.find((x) => x.name === 'LogText');
  return o && o.components.Text ? o.components.Text.text : '';
};

// The browser's way to the server: a TCP relay that can be cut (both sockets closed without a
// word, and new connections refused) and mended, as a network that drops and comes back.
function relay(port) {
  const open = new Set();
  let cut = false;
  const server = createServer((down) => {
    if (cut) return down.destroy();
    const up = connect(port, '127.0.0.1');
    for (const [a, b] of [[down, up], [up, down]]) {
      a.pipe(b);
      a.on('error', () => b.destroy());
      a.on('close', () => b.destroy());
    }
    open.add(down).add(up);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done({
    port: server.address().port,
    cut(on) {
      cut = on;
      if (on) for (const s of open) s.destroy();
      open.clear();
    },
    close: () => server.close(),
  })));
}

async function tap(page, cdp, name) {
  const at = await page.evaluate((n) => {
    const r = JSON.parse(Module.ccall('triada_ui_rect', 'string', ['string'], [n]));
    if (!r) return null;
    const c = Module.canvas;
    return { x: (r[0] + r[2] / 2) * c.clientWidth / c.width, y: (r[1] + r[3] / 2) * c.clientHeight / c.height };
  }, name);
  check(at !== null, `"${name}" is on the browser's screen`);
  const point = { x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await sleep(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function main() {
  if (!findChromium()) { console.log('SKIP: no chromium on PATH'); process.exit(77); }
  for (const f of ['index.html', 'triada.js', 'triada.wasm', 'triada.data'])
    if (!existsSync(join(build, f))) { console.log(`SKIP: no web build (${join(build, f)} is missing)`); process.exit(77); }
  // A run's files only: a snapshot left by the last run would pass for this one's.
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });

  const enetPort = await freePort('udp');
  const wsPort = await freePort();
  const server = start(roomServer, ['--host', '127.0.0.1', '--port', String(enetPort), '--ws-port', String(wsPort)],
                       join(work, 'server.log'));
  const wire = await relay(wsPort);
  const { url, stop } = await serve(build);
  const { context, close } = await launch({ viewport: { width: 1280, height: 720 }, hasTouch: true });
  let desktop = null;
  try {
    const page = context.pages()[0] || await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    page.on('console', (m) => { if (/room service|arena:/.test(m.text())) console.log('browser: ' + m.text()); });
    const cdp = await context.newCDPSession(page);

    // The browser reaches the server's WebSocket port named in the address and makes the room.
    await page.goto(`${url}?scene=Lobby&server=127.0.0.1:${wire.port}`);
    const lobby = await waitFor(page, 'the browser connected to the room server',
                                (s) => s.scene === 'Lobby' && logText(s).includes('Можно войти или создать комнату'), 30);
    const browserNick = (/Имя игрока: (\S+)/.exec(logText(lobby)) || [])[1];
    check(browserNick !== undefined, `the browser's lobby names its player (${browserNick})`);
    // A page never sees the server's pings (the browser answers them itself): a quiet lobby
    // stays connected past the room client's silence limit and the server's idle one.
    await page.waitForTimeout(9000);
    const quiet = await state(page);
    check(!logText(quiet).includes('Нет связи'), 'the browser stays connected through 9 quiet seconds in the lobby');
    await tap(page, cdp, 'CreateButton');
    const own = await waitFor(page, 'the browser in the arena with its hero',
                              (s) => s.scene === 'Arcades' && heroes(s).size === 1, 20);
    const browserActor = [...heroes(own).keys()][0];
    console.log(`browser: actor ${browserActor}, hero at ${heroes(own).get(browserActor).position[0]}`);

    // The desktop game joins over ENet and steps right; later it walks a little left and swings
    // facing left, then walks back right and swings facing right, five times over: the melee
    // reaches only in front, the browser's hero will stand on one side or the other (a short walk
    // turns the hero for certain and closes up to a neighbour on that side), and on a busy machine
    // the browser's walk up to it may take many seconds, so the swings go on for most of the run.
    const script = join(work, 'desktop_input.txt');
    const swings = [];
    for (let round = 0; round < 5; ++round) {
      for (const [turn, dir] of [[560, -1], [720, 1]]) {
        const at = turn + round * 320;
        swings.push(`${at} axis Horizontal ${dir}`, `${at + 15} axis Horizontal 0`,
                    `${at + 17} down btnAttack`, `${at + 150} up btnAttack`);
      }
    }
    writeFileSync(script, ['40 click JoinButton', '360 axis Horizontal 1', '370 axis Horizontal 0',
                           ...swings, ''].join('\n'));
    desktop = start(game, ['--headless', '--realtime', '--dt', '0.02', '--frames', '2400', '--seed', '22',
                           '--scene', 'Lobby', '--server', `127.0.0.1:${enetPort}`, '--input', script,
                           '--prefs', join(work, 'desktop.db'), '--fields', kFields,
                           '--snapshot', '320', join(work, 'desktop_mid.json'), '--dump', join(work, 'desktop.json')],
                    join(work, 'desktop.log'));

    console.log(`desktop started at ${((Date.now() - began) / 1000).toFixed(1)} s`);
    const met = await waitFor(page, 'the desktop hero in the browser', (s) => heroes(s).size === 2, 20);
    const desktopActor = [...heroes(met).keys()].find((a) => a !== browserActor);
    const desktopX0 = heroes(met).get(desktopActor).position[0];

    // The browser's hero runs on the arrow keys, away from the desktop one (which will step
    // right a little) so that neither pushes the other, and comes to a stop.
    const browserX0 = heroes(met).get(browserActor).position[0];
    const key = browserX0 <= desktopX0 ? 'ArrowLeft' : 'ArrowRight';
    await page.keyboard.down(key);
    await waitFor(page, 'the browser hero running', (s) =>
      Math.abs(heroes(s).get(browserActor).position[0] - browserX0) > 2, 5);
    await page.keyboard.up(key);
    const browserX1 = await standing(page, browserActor);
    check(Math.abs(browserX1 - browserX0) > 2, `the arrow key moves the browser hero (${browserX0} -> ${browserX1})`);

    // The desktop's snapshot at its frame 320, before it steps: the browser's hero where it ran.
    const mid = join(work, 'desktop_mid.json');
    await within((async () => { while (!existsSync(mid)) await sleep(100); await sleep(200); })(), 20,
                 'the desktop\'s snapshot');
    const onDesktop = heroes(JSON.parse(readFileSync(mid, 'utf8')));
    check(onDesktop.size === 2, 'the desktop game shows both heroes');
    const seenX = onDesktop.get(browserActor).position[0];
    check(Math.abs(seenX - browserX1) < 0.3, `the desktop sees the browser hero where it ran (${seenX}, the browser says ${browserX1})`);

    const walked = await waitFor(page, 'the desktop hero walking in the browser', (s) =>
      heroes(s).has(desktopActor) && Math.abs(heroes(s).get(desktopActor).position[0] - desktopX0) > 0.3, 15);
    check(true, `the browser sees the desktop hero walk (${desktopX0} -> ${heroes(walked).get(desktopActor).position[0]})`);

    // The browser's hero then walks up to the desktop one, stopping short of touching it: where
    // the two bodies meet, the desktop's view of the browser hero (moved by its states, not by
    // physics) presses into the desktop hero and can lift it off the ground, and a hero in the air
    // does not swing. Both blows reach over the gap left. It swings at the desktop hero on the keyboard.
    const full = heroes(await state(page)).get(browserActor).components.ArtScr1.health;
    const target = heroes(await state(page)).get(desktopActor).position[0];
    let closest = Infinity;
    for (let i = 0, stuck = 0; i < 80 && stuck < 6; ++i) {
      const x = heroes(await state(page)).get(browserActor).position[0];
      const gap = Math.abs(x - target);
      if (gap < 1.3) break;
      stuck = gap < closest - 0.01 ? 0 : stuck + 1;
      closest = Math.min(closest, gap);
      const toward = x < target ? 'ArrowRight' : 'ArrowLeft';
      await page.keyboard.down(toward);
      await page.waitForTimeout(60);
      await page.keyboard.up(toward);
      await page.waitForTimeout(60);
    }
    await page.keyboard.down('j');
    await page.waitForTimeout(1200);
    await page.keyboard.up('j');
    console.log(`the browser hero swung at the desktop one from ${closest.toFixed(2)} away`);

    const hurt = await waitFor(page, 'the desktop\'s melee lowering the browser hero\'s health', (s) =>
      heroes(s).get(browserActor).components.ArtScr1.health < full, 20);
    check(true, `the desktop's hit lowers the browser hero's health on the browser (${full} -> ${
      heroes(hurt).get(browserActor).components.ArtScr1.health})`);
    // Out of the desktop's reach for the rest of the run: its swings go on, and a fallen hero's
    // panel would cover the leave button.
    const fleeKey = heroes(hurt).get(browserActor).position[0] < target ? 'ArrowLeft' : 'ArrowRight';
    await page.keyboard.down(fleeKey);
    await waitFor(page, 'the browser hero out of the desktop\'s reach', (s) =>
      Math.abs(heroes(s).get(browserActor).position[0] - heroes(s).get(desktopActor).position[0]) > 3, 10);
    await page.keyboard.up(fleeKey);
    await page.screenshot({ path: join(work, 'browser-arena.png') });

    // The browser's connection drops: the notice shows, and once the way is back the browser
    // returns into the same room under the same actor, the desktop hero still there.
    const notice = (s) => s.objects.find((o) => o.name === 'ReconnectNotice');
    check(!notice(await state(page)).active, 'no reconnecting notice while the connection holds');
    wire.cut(true);
    const away = await waitFor(page, 'the reconnecting notice', (s) => notice(s).active, 10);
    check(away.scene === 'Arcades', `the browser shows "${notice(away).components.Text?.text ?? 'the notice'}" in the arena`);
    await page.waitForTimeout(1500);
    wire.cut(false);
    const back = await waitFor(page, 'the browser back in the room', (s) => !notice(s).active && heroes(s).size === 2, 20);
    check(heroes(back).has(browserActor) && heroes(back).has(desktopActor),
          'the browser is back in the room under its actor, with the desktop hero');

    // The browser player leaves for the hero choice.
    await page.waitForTimeout(1000);
    await tap(page, cdp, 'LeaveButton');
    await waitFor(page, 'the browser back at "(1)" after leaving', (s) => s.scene === '(1)', 15);
    check(true, 'the browser player leaves the arena for "(1)"');

    check(await within(desktop.exited, 40, 'the desktop game\'s end') === 0, 'the desktop game ends cleanly');
    const desktopLog = readFileSync(join(work, 'desktop.log'), 'utf8');
    // Once for the dropped connection (kept as an inactive member), once for the leave.
    const left = desktopLog.split(`arena: player ${browserNick} left the room`).length - 1;
    check(left === 2, `the desktop sees the browser player ${browserNick} leave (${left} of 2 departures)`);
    const end = JSON.parse(readFileSync(join(work, 'desktop.json'), 'utf8'));
    check(end.scene === 'Arcades', 'the desktop player stays in the arena');
    // A fresh store's Art starts with 100 and gets a point back in 17 s; one that died is whole again.
    const hit = heroes(end).get(desktopActor).components.ArtScr1;
    check(hit.health < 100 || hit.DeathCount > 0,
          `the browser's hit hurt the desktop hero on the desktop (health ${hit.health}, deaths ${hit.DeathCount})`);
    check(errors.length === 0, 'no script errors on the page' + (errors.length ? ': ' + errors.join('; ') : ''));
  } finally {
    if (desktop && desktop.exitCode === null) desktop.kill('SIGKILL');
    await close();
    stop();
    wire.close();
    server.kill('SIGTERM');
    await within(server.exited, 10, 'the room server\'s stop').catch(() => server.kill('SIGKILL'));
  }
}

main().catch((e) => {
  if (!process.exitCode) { console.error(e); process.exitCode = 1; }
});
