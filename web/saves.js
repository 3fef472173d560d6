// Runs before the game starts (linked with --pre-js): the save folder lives in the page's
// IndexedDB storage. SDL's preferences path in a browser is /libsdl/<org>/<app>/, so /libsdl is
// mounted there and read back in before main() opens the store.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  Module.addRunDependency('triada-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saves: could not read the stored saves: ' + err);
    Module.triadaSavesLoaded = !err;
    Module.removeRunDependency('triada-saves');
  });
});

// Copies the save folder out to IndexedDB. A request while a copy runs is folded into one more
// copy after it, so the storage always ends on the latest files.
(function () {
  var running = false;
  var again = false;
  Module.triadaSavesSynced = 0;
  Module.triadaSyncSaves = function () {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('saves: could not store the saves: ' + err);
      else Module.triadaSavesSynced++;
      if (again) { again = false; Module.triadaSyncSaves(); }
    });
  };
})();
