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

  // Fullscreen on request; a phone is then held landscape, as the game is laid out.
  var fullscreen = document.getElementById('fullscreen');
  fullscreen.addEventListener('click', function () {
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    var asked = ask && ask.call(root);
    if (asked && asked.then) {
      asked.then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
    canvas.focus();
  });

  // The fullscreen button keeps off the game's own: of a few places along the edges it takes
  // the first where the game draws nothing, else the first where nothing of the game is
  // pressed, else it hides. The game's rectangles are in drawing pixels, the page's in CSS pixels.
  var spots = [
    function (w, h, s) { return [w - s - 8, 8]; },             // top right
    function (w, h, s) { return [(w - s) / 2, h - s - 8]; },   // bottom centre
    function (w, h, s) { return [w - s - 8, (h - s) / 2]; },   // right, halfway down
    function (w, h, s) { return [8, (h - s) / 2]; },           // left, halfway down
    function (w, h, s) { return [(w - s) / 2, 8]; }            // top centre
  ];
  function overlaps(at, size, rects, k) {
    var gap = 6;
    return rects.some(function (r) {
      return at[0] - gap < (r[0] + r[2]) / k && r[0] / k < at[0] + size + gap &&
             at[1] - gap < (r[1] + r[3]) / k && r[1] / k < at[1] + size + gap;
    });
  }
  function placeFullscreen() {
    if (!Module.triadaRunning || !Module._triada_ui_footprint) return;
    var ui = JSON.parse(Module.UTF8ToString(Module._triada_ui_footprint()) || 'null');
    if (!ui) return;
    var w = window.innerWidth, h = window.innerHeight, size = fullscreen.offsetWidth || 40;
    var k = canvas.width / (canvas.clientWidth || w) || 1;
    function firstFree(rects) {
      for (var i = 0; i < spots.length; ++i) {
        var at = spots[i](w, h, size);
        if (!overlaps(at, size, rects, k)) return at;
      }
      return null;
    }
    var place = firstFree(ui.controls.concat(ui.graphics)) || firstFree(ui.controls);
    fullscreen.classList.toggle('hidden', !place);
    if (place) {
      fullscreen.style.left = Math.round(place[0]) + 'px';
      fullscreen.style.top = Math.round(place[1]) + 'px';
    }
  }
  setInterval(placeFullscreen, 250);
  window.addEventListener('resize', placeFullscreen);

  // The tab goes to the background or the page is left: what was played is stored now.
  function flush() { if (Module._triada_flush_saves) Module._triada_flush_saves(); }
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
  window.addEventListener('pagehide', flush);

  // No page scrolling or pinch zoom while playing; the canvas takes the touches itself.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
})();
