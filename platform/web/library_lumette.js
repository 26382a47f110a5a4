// The browser's side of the web platform: Web Audio, vibration and the persistent folder's sync.
// Linked with --js-library; the C++ side is WebAudio.cpp, WebApp.cpp.
mergeInto(LibraryManager.library, {
  $LumetteAudio: {
    ctx: null,
    master: null,
    buffers: {},
    sources: {},   // source id -> {node, gain}
    finished: [],  // source ids whose own clip came to its end
    rate: function(pitch) { return Math.min(Math.max(Math.abs(pitch) || 1, 0.05), 3); },
    start: function(name, volume, pitch, loop) {
      var a = LumetteAudio;
      var buffer = a.buffers[name];
      if (!a.ctx || !buffer) return null;
      var node = a.ctx.createBufferSource();
      node.buffer = buffer;
      node.loop = !!loop;
      node.playbackRate.value = a.rate(pitch);
      var gain = a.ctx.createGain();
      gain.gain.value = volume;
      node.connect(gain);
      gain.connect(a.master);
      node.start();
      return {node: node, gain: gain};
    },
  },

  lumette_audio_open__deps: ['$LumetteAudio'],
  lumette_audio_open: function() {
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    var a = LumetteAudio;
    try {
      a.ctx = new Ctx();
    } catch (e) {
      return 0;
    }
    a.master = a.ctx.createGain();
    a.master.connect(a.ctx.destination);
    // For the page's own queries (window.lumette.audio()).
    Module['lumetteAudio'] = function() {
      return {state: a.ctx.state, clips: Object.keys(a.buffers).sort()};
    };
    // Browsers start sound only from a user's gesture: resume on the first one.
    var resume = function() {
      if (a.ctx && a.ctx.state === 'suspended' && !a.paused) a.ctx.resume();
    };
    ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function(type) {
      window.addEventListener(type, resume, {capture: true, passive: true});
    });
    return 1;
  },

  lumette_audio_load__deps: ['$LumetteAudio'],
  // The game decodes its sounds; the page takes the 16-bit interleaved samples into an audio buffer.
  lumette_audio_load: function(namePtr, samplesPtr, frames, channels, rate) {
    var a = LumetteAudio;
    var name = UTF8ToString(namePtr);
    if (!a.ctx || frames <= 0 || channels <= 0) return;
    var buffer;
    try {
      buffer = a.ctx.createBuffer(channels, frames, rate);
    } catch (e) {
      console.warn('lumette: sound ' + name + ' has a rate this browser cannot play');
      return;
    }
    var first = samplesPtr >> 1;
    for (var c = 0; c < channels; ++c) {
      var out = buffer.getChannelData(c);
      for (var i = 0; i < frames; ++i) out[i] = HEAP16[first + i * channels + c] / 32768;
    }
    a.buffers[name] = buffer;
  },

  lumette_audio_one_shot__deps: ['$LumetteAudio'],
  lumette_audio_one_shot: function(namePtr, volume, pitch) {
    LumetteAudio.start(UTF8ToString(namePtr), volume, pitch, false);
  },

  lumette_audio_stop__deps: ['$LumetteAudio'],
  lumette_audio_stop: function(id) {
    var a = LumetteAudio, s = a.sources[id];
    if (!s) return;
    delete a.sources[id];
    s.node.onended = null;
    try {
      s.node.stop();
    } catch (e) {
    }
    s.node.disconnect();
  },

  lumette_audio_play__deps: ['$LumetteAudio', 'lumette_audio_stop'],
  lumette_audio_play: function(id, namePtr, volume, pitch, loop) {
    var a = LumetteAudio;
    _lumette_audio_stop(id);
    var s = a.start(UTF8ToString(namePtr), volume, pitch, loop);
    if (!s) return 0;
    a.sources[id] = s;
    s.node.onended = function() {
      if (a.sources[id] !== s) return;
      delete a.sources[id];
      a.finished.push(id);
    };
    return 1;
  },

  lumette_audio_update__deps: ['$LumetteAudio'],
  lumette_audio_update: function(id, volume, pitch) {
    var s = LumetteAudio.sources[id];
    if (!s) return;
    s.gain.gain.value = volume;
    s.node.playbackRate.value = LumetteAudio.rate(pitch);
  },

  lumette_audio_take_finished__deps: ['$LumetteAudio'],
  lumette_audio_take_finished: function() {
    var f = LumetteAudio.finished;
    return f.length ? f.shift() : -1;
  },

  lumette_audio_pause__deps: ['$LumetteAudio'],
  lumette_audio_pause: function(paused) {
    var a = LumetteAudio;
    a.paused = !!paused;
    if (!a.ctx) return;
    if (paused) a.ctx.suspend();
    else a.ctx.resume();
  },

  lumette_page_failed: function(whyPtr) {
    if (window.lumetteFailed) window.lumetteFailed(UTF8ToString(whyPtr));
  },

  // Gives the canvas a screen's shape (width by height), as large as the page holds and centred; 0 by 0
  // gives it back the page's own shape (the style sheet's).
  lumette_fit_canvas: function(width, height) {
    var canvas = document.getElementById('canvas');
    if (!canvas) return;
    if (width > 0 && height > 0) {
      var scale = Math.min(window.innerWidth / width, window.innerHeight / height);
      canvas.style.width = Math.round(width * scale) + 'px';
      canvas.style.height = Math.round(height * scale) + 'px';
      canvas.style.top = Math.floor((window.innerHeight - height * scale) / 2) + 'px';
    } else {
      canvas.style.removeProperty('width');
      canvas.style.removeProperty('height');
      canvas.style.removeProperty('top');
    }
  },

  // Offers text as a file to save, as a link with a download name would.
  lumette_download: function(namePtr, textPtr) {
    var name = UTF8ToString(namePtr), text = UTF8ToString(textPtr);
    try {
      var url = URL.createObjectURL(new Blob([text], {type: 'text/plain'}));
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function() { URL.revokeObjectURL(url); }, 1000);
    } catch (e) {
      console.warn('lumette: the download of ' + name + ' failed: ' + e);
    }
  },

  lumette_vibrate: function(ms) {
    try {
      if (navigator.vibrate) navigator.vibrate(ms);
    } catch (e) {
      // Refused before the first gesture or by the page's policy: no pulse, nothing else.
    }
  },

  // Copies the in-memory persistent folder to the browser's database; answers through
  // lumette_storage_synced(ok).
  lumette_storage_sync: function() {
    FS.syncfs(false, function(err) {
      if (err) console.warn('lumette: saving to the browser storage failed: ' + err);
      _lumette_storage_synced(err ? 0 : 1);
    });
  },
});
