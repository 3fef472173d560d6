// The page around the game: the loading bar, the arguments from the address (?scene=NAME opens
// that scene, ?server=HOST:PORT[/PATH] names the room server), fullscreen on request, sound on
// the first touch or key, and the saves written out when the page is hidden or closed.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var progress = document.getElementById('progress');
  var status = document.getElementById('status');
  var params = new URLSearchParams(location.search);
  var args = [];
  if (params.get('scene')) args.push('--scene', params.get('scene'));

  // The arena's room server over WebSocket: the page's own host on port 5056 unless ?server=
  // names another. A page served over https must use wss://, which a proxy in front of the
  // server provides (by default at /rooms on the page's own host and port).
  var secure = location.protocol === 'https:';
  var room = /^(\[[^\]]+\]|[^:/]+):(\d+)(\/.*)?$/.exec(params.get('server') || '') ||
             [null, location.hostname, secure ? (location.port || '443') : '5056', secure ? '/rooms' : '/'];
  var roomPath = room[3] || '/';
  args.push('--server', room[1].replace(/^\[|\]$/g, '') + ':' + room[2]);

  var Module = window.Module = {
    canvas: canvas,
    arguments: args,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    // Emscripten reports the download as "Downloading data... (done/total)".
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
      if (m) progress.style.width = (100 * Number(m[1]) / Number(m[2])).toFixed(1) + '%';
      else if (text) status.textContent = text.indexOf('Running') === 0 ? 'Запуск…' : status.textContent;
    },
    // Called by the game once its first scene is loaded, just before the browser runs its frames.
    triadaStarted: function () {
      Module.triadaRunning = true;
      progress.style.width = '100%';
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          loading.classList.add('done');
          window.triadaFirstScreenMs = performance.now();
          console.log('first screen ' + window.triadaFirstScreenMs.toFixed(0) + ' ms after the page began loading');
        });
      });
    },
    // The game asks where its HOST:PORT is reached; a host with colons is IPv6.
    triadaRoomUrl: function (host, port) {
      return (secure ? 'wss://' : 'ws://') + (host.indexOf(':') >= 0 ? '[' + host + ']' : host) + ':' + port + roomPath;
    },
    onAbort: function (what) { status.textContent = 'Ошибка: ' + what; loading.classList.remove('done'); }
  };
  window.addEventListener('error', function (e) { status.textContent = 'Ошибка: ' + e.message; });

  // Browsers start sound only after the player touched or pressed something.
  function resumeSound() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, { capture: true, passive: true });
  });

  document.getElementById('fullscreen').addEventListener('click', function () {
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    if (ask) ask.call(root).catch(function () {});
    canvas.focus();
  });

  // The tab goes to the background or the page is left: what was played is stored now.
  function flush() { if (Module._triada_flush_saves) Module._triada_flush_saves(); }
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);

  // No page scrolling or pinch zoom while playing; the canvas takes the touches itself.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
})();
