// pre.js — the page's side of the web game: the command line from the page's
// address, the download's progress, the saved files kept in IndexedDB, the
// log copied to the console, the audio started on the first click, the
// full-screen button, and a plain message when something fails.

// Where the game keeps its own files: profiles under .local/share, the ini
// file and the log under .local/state (platform/files.cpp, install_layout.cpp).
var FURROWLY_SAVES = '/home/web_user/.local';
var FURROWLY_LOG = FURROWLY_SAVES + '/state/Quillmoor/Furrowly/game.log';

function furrowlyShowMessage(text) {
  var box = document.getElementById('message');
  if (!box) return;
  box.textContent = text;
  box.style.display = 'block';
  var status = document.getElementById('status');
  if (status) status.style.display = 'none';
}

// ?autoplay=1&virtual-clock=40&draw-every=20 becomes
// --autoplay 1 --virtual-clock=40 --draw-every 20.
Module.arguments = Module.arguments || [];
new URLSearchParams(window.location.search).forEach(function (value, key) {
  if (!/^[a-z][a-z-]*$/.test(key)) return;
  if (key === 'virtual-clock' && value) { Module.arguments.push('--virtual-clock=' + value); return; }
  Module.arguments.push('--' + key);
  if (value) Module.arguments.push(value);
});

Module.canvas = document.getElementById('canvas');

Module.setStatus = function (text) {
  var status = document.getElementById('status');
  if (!status) return;
  if (!text) { status.style.display = 'none'; return; }
  var m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
  document.getElementById('status-text').textContent = m ? 'Loading the game...' : text;
  if (m) document.querySelector('#bar > div').style.width = (100 * m[1] / m[2]) + '%';
};

Module.onAbort = function (what) {
  furrowlyShowMessage('The game stopped: ' + what + '. Reload the page to start again.');
};
window.addEventListener('error', function (event) {
  var text = String(event.message || event.error || '');
  if (/unwind/.test(text)) return;
  furrowlyShowMessage('The game could not start: ' + text + '. Reload the page to try again.');
});

if (!document.createElement('canvas').getContext('webgl2')) {
  furrowlyShowMessage('Furrowly needs a browser with WebGL2 (a current Firefox, Chrome, Edge or Safari).');
  throw new Error('no WebGL2');
}

// SDL starts its audio context itself; browsers let it play only after the
// player's first click or key.
function autoResumeAudioContext(ctx, elements) {
  var resume = function () { if (ctx.state === 'suspended') ctx.resume(); };
  ['mousedown', 'keydown', 'touchstart'].forEach(function (kind) {
    document.addEventListener(kind, resume, true);
  });
}

// SDL's script calls dynCall, which this emscripten does not link in by itself.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}

document.getElementById('fullscreen').addEventListener('click', function () {
  var stage = document.getElementById('stage');
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen();
  Module.canvas.focus();
});

// The saved files: read from IndexedDB before the game starts, written back
// after each save (one write at a time; a save during a write follows it).
var furrowlySync = { running: false, again: false, storage: true };
Module.furrowlyKeepSavedFiles = function () {
  if (!furrowlySync.storage) return;
  if (furrowlySync.running) { furrowlySync.again = true; return; }
  furrowlySync.running = true;
  FS.syncfs(false, function (error) {
    furrowlySync.running = false;
    if (error) console.error('Furrowly: the saves could not be written to the browser storage', error);
    if (furrowlySync.again) { furrowlySync.again = false; Module.furrowlyKeepSavedFiles(); }
    else if (Module.onSavesKept) Module.onSavesKept();
  });
};

// The log file, as it grows, goes to the console (UTF-16 lines).
var furrowlyLogShown = 0;
function furrowlyShowLog() {
  try {
    var bytes = FS.readFile(FURROWLY_LOG);
    if (bytes.length < furrowlyLogShown) furrowlyLogShown = 0;
    if (bytes.length - furrowlyLogShown < 2) return;
    var end = bytes.length - (bytes.length - furrowlyLogShown) % 2;
    var text = new TextDecoder('utf-16le').decode(bytes.subarray(furrowlyLogShown, end));
    furrowlyLogShown = end;
    text.replace(/\n$/, '').split('\n').forEach(function (line) { console.log('game.log: ' + line); });
  } catch (e) {}
}

// A saved file's text (tests), by its path under the saves folder.
Module.furrowlySavedFile = function (name) {
  try { return new TextDecoder().decode(FS.readFile(FURROWLY_SAVES + name)); } catch (e) { return null; }
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree(FURROWLY_SAVES);
  FS.mount(IDBFS, {}, FURROWLY_SAVES);
  addRunDependency('furrowly-saves');
  FS.syncfs(true, function (error) {
    if (error) {
      furrowlySync.storage = false;
      console.error('Furrowly: no browser storage', error);
      furrowlyShowMessage('This browser refuses the game its storage (a private window?): the game runs, but nothing is kept after the page closes.');
      setTimeout(function () { document.getElementById('message').style.display = 'none'; }, 6000);
    }
    removeRunDependency('furrowly-saves');
  });
  setInterval(furrowlyShowLog, 500);
});
