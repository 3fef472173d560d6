// What the browser test, the screenshots and the frame-rate bench share: the system Chromium on
// PATH, started headless on a fresh profile, and the web build served on loopback.
import { chromium } from 'playwright-core';
import { execFileSync, spawn } from 'node:child_process';
import { createSocket } from 'node:dgram';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

// TRIADA_CHROMIUM, else the first Chromium-like browser on PATH; null when there is none.
export function findChromium() {
  if (process.env.TRIADA_CHROMIUM) return process.env.TRIADA_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  return null;
}

// Serves the build folder on a free loopback port; resolves to { url, stop }.
export function serve(build) {
  return new Promise((resolveUrl, reject) => {
    const server = spawn(process.execPath, [join(here, '../../scripts/web/serve.mjs'), build, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    server.stdout.once('data', (d) => resolveUrl({ url: d.toString().trim(), stop: () => server.kill() }));
    server.once('exit', (code) => reject(new Error('the web server stopped: ' + code)));
  });
}

// Headless Chromium on a new empty profile, with no background traffic to the outside (this
// machine's network is closed). --no-sandbox only for root, where Chromium refuses to start
// without it. Resolves to { context, close }.
export async function launch(options) {
  const profile = mkdtempSync(join(tmpdir(), 'triada-web-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args, ...options });
  return {
    context,
    close: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}

// A free loopback port, TCP or UDP: the OS picks it and it is let go again for a server to take
// (or for nothing to listen on).
export function freePort(kind = 'tcp') {
  return new Promise((done) => {
    const s = kind === 'udp' ? createSocket('udp4') : createServer();
    const got = () => { const p = s.address().port; s.close(() => done(p)); };
    if (kind === 'udp') s.bind(0, '127.0.0.1', got);
    else s.listen(0, '127.0.0.1', got);
  });
}
