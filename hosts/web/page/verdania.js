// The page around the game's program: the save kept in the browser's storage, sound through Web Audio
// once the player has touched the page, and a read-only hook for tests.
'use strict';

(function () {
    var SAVE_FOLDER = '/save/';
    // The save files keep their names as the storage keys: the main file and its backup.
    var SAVE_KEYS = ['savedata.plist', 'savedataSub.plist'];
    var status = document.getElementById('status');
    var canvas = document.getElementById('canvas');

    function bytesToText(bytes) {
        var text = '';
        for (var i = 0; i < bytes.length; i += 8192) {
            text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
        }
        return text;
    }

    function textToBytes(text) {
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
        return bytes;
    }

    function storage() {
        try {
            return window.localStorage;
        } catch (e) {
            return null; // storage switched off: the game plays without keeping its progress
        }
    }

    // Copies a save file the game has just written (it writes a temporary file and renames it over the
    // old one) into the browser's storage at once, so a tab closed right after a save keeps it.
    function keepSave(path) {
        var name = path.slice(path.lastIndexOf('/') + 1);
        var store = storage();
        if (!store || SAVE_KEYS.indexOf(name) < 0 || path.indexOf(SAVE_FOLDER) !== 0) return;
        try {
            store.setItem(name, bytesToText(FS.readFile(path)));
        } catch (e) {
            console.warn('save not kept in browser storage: ' + e);
        }
    }

    function restoreSaves() {
        FS.mkdirTree(SAVE_FOLDER);
        var store = storage();
        SAVE_KEYS.forEach(function (name) {
            var text = store ? store.getItem(name) : null;
            if (text !== null) FS.writeFile(SAVE_FOLDER + name, textToBytes(text));
        });
        var rename = FS.rename;
        FS.rename = function (from, to) {
            rename(from, to);
            keepSave(to);
        };
    }

    // ---- sound ----
    var audio = {
        context: null,
        buffers: {},     // url -> AudioBuffer, or a Promise while decoding
        wanted: [],      // urls preloaded before sound could start
        queued: [],      // urls to preload once the pictures on their way have arrived
        draining: null,  // the timer that waits for them
        queuedAt: 0,     // when the first of them was queued
        effects: {},     // id -> {source, gain}
        effectsBus: null,
        musicBus: null,
        music: null,     // {url, loop, source, startedAt, offset, paused}
        volumes: {effects: 1, music: 1},

        url: function (path) {
            return encodeURI(path.replace(/^\/+/, ''));
        },
        unlock: function () {
            if (this.context) {
                if (this.context.state === 'suspended' && !this.paused) this.context.resume().catch(function () {});
                return;
            }
            var Context = window.AudioContext || window.webkitAudioContext;
            if (!Context) return;
            this.context = new Context();
            this.effectsBus = this.context.createGain();
            this.musicBus = this.context.createGain();
            this.effectsBus.gain.value = this.volumes.effects;
            this.musicBus.gain.value = this.volumes.music;
            this.effectsBus.connect(this.context.destination);
            this.musicBus.connect(this.context.destination);
            this.wanted.forEach(this.later, this);
            this.wanted = [];
            if (this.music && !this.music.source && !this.music.paused) this.startMusic(0);
        },
        load: function (url) {
            var self = this;
            if (this.buffers[url]) return Promise.resolve(this.buffers[url]);
            var pending = fetch(url)
                .then(function (r) {
                    if (!r.ok) throw new Error(url + ': ' + r.status);
                    return r.arrayBuffer();
                })
                .then(function (data) {
                    return new Promise(function (resolve, reject) {
                        self.context.decodeAudioData(data, resolve, reject);
                    });
                })
                .then(function (buffer) {
                    self.buffers[url] = buffer;
                    return buffer;
                })
                .catch(function (e) {
                    console.warn('sound not played: ' + e);
                    self.buffers[url] = null;
                    return null;
                });
            this.buffers[url] = pending;
            return pending;
        },
        preload: function (path) {
            var url = this.url(path);
            if (this.context) this.later(url);
            else if (this.wanted.indexOf(url) < 0) this.wanted.push(url);
        },
        // The game preloads every sound as it starts, a few frames before the title asks for its
        // pictures: fetched and decoded at once, they would hold the title back. Preloads wait until
        // no picture has been asked for or arrived for kQuietMs, counted from the first preload at the
        // earliest; a sound played before then loads at once.
        kQuietMs: 500,
        later: function (url) {
            if (this.queued.length === 0) this.queuedAt = performance.now();
            if (this.queued.indexOf(url) < 0) this.queued.push(url);
            if (!this.draining) this.drain();
        },
        drain: function () {
            var pictures = Module.verdaniaPictures || {pending: 0, lastChange: 0};
            var wait = Math.max(pictures.lastChange, this.queuedAt) + this.kQuietMs - performance.now();
            if (pictures.pending > 0 || wait > 0) {
                this.draining = setTimeout(this.drain.bind(this), Math.max(wait, 50));
                return;
            }
            this.draining = null;
            var queued = this.queued;
            this.queued = [];
            queued.forEach(this.load, this);
        },
        playEffect: function (id, path, loop, pitch, pan, gain) {
            var buffer = this.context && this.buffers[this.url(path)];
            if (!buffer || buffer instanceof Promise) {
                if (this.context && !buffer) this.load(this.url(path));
                return; // not decoded yet: this play is dropped, the next one sounds
            }
            var ctx = this.context;
            var source = ctx.createBufferSource();
            source.buffer = buffer;
            source.loop = loop;
            source.playbackRate.value = pitch;
            var level = ctx.createGain();
            level.gain.value = gain;
            var node = level;
            if (ctx.createStereoPanner) {
                var panner = ctx.createStereoPanner();
                panner.pan.value = pan;
                level.connect(panner);
                node = panner;
            }
            source.connect(level);
            node.connect(this.effectsBus);
            var effects = this.effects;
            effects[id] = {source: source};
            source.onended = function () { delete effects[id]; };
            source.start();
        },
        stopEffect: function (id) {
            var effects = this.effects;
            Object.keys(effects).forEach(function (key) {
                if (id === 0 || Number(key) === id) {
                    try { effects[key].source.stop(); } catch (e) {}
                    delete effects[key];
                }
            });
        },
        pauseEffects: function (paused) {
            // Effects are short: pausing them with the page means suspending the whole context, which
            // the music's own pause below takes part in.
            this.paused = paused;
            if (!this.context) return;
            if (paused) this.context.suspend().catch(function () {});
            else this.context.resume().catch(function () {});
        },
        startMusic: function (offset) {
            var self = this;
            var music = this.music;
            this.load(music.url).then(function (buffer) {
                if (!buffer || self.music !== music || music.paused || music.source) return;
                var source = self.context.createBufferSource();
                source.buffer = buffer;
                source.loop = music.loop;
                source.connect(self.musicBus);
                music.source = source;
                music.startedAt = self.context.currentTime - offset;
                source.start(0, offset % buffer.duration);
            });
        },
        playMusic: function (path, loop) {
            this.stopMusic();
            this.music = {url: this.url(path), loop: loop, source: null, startedAt: 0, offset: 0, paused: false};
            if (this.context) this.startMusic(0);
        },
        stopMusic: function () {
            if (this.music && this.music.source) {
                try { this.music.source.stop(); } catch (e) {}
            }
            this.music = null;
        },
        pauseMusic: function (paused) {
            var music = this.music;
            if (!music) return;
            if (paused && !music.paused) {
                music.paused = true;
                if (music.source) {
                    music.offset = this.context.currentTime - music.startedAt;
                    try { music.source.stop(); } catch (e) {}
                    music.source = null;
                }
            } else if (!paused && music.paused) {
                music.paused = false;
                if (this.context) this.startMusic(music.offset);
            }
        },
        volume: function (isMusic, value) {
            if (isMusic) this.volumes.music = value;
            else this.volumes.effects = value;
            if (this.context) (isMusic ? this.musicBus : this.effectsBus).gain.value = value;
        }
    };

    // Browsers let sound start only from a touch, a click or a key.
    ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
        window.addEventListener(type, function () { audio.unlock(); }, {passive: true});
    });
    window.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // A long press on iOS would otherwise pop the page's magnifier and callout.
    document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

    window.Module = {
        canvas: canvas,
        verdaniaAudio: audio,
        preRun: [function () {
            ENV.VERDANIA_WRITABLE_PATH = SAVE_FOLDER;
            restoreSaves();
        }],
        // The game's log lines are notes, not errors.
        print: function (text) { console.log(text); },
        printErr: function (text) { console.log(text); },
        onRuntimeInitialized: function () {
            status.style.display = 'none';
        },
        setStatus: function (text) {
            if (text) status.textContent = text.replace(/\(.*\)/, '');
        }
    };

    function json(name, arg) {
        var fn = Module['_' + name];
        if (!fn) return null;
        return JSON.parse(UTF8ToString(arg === undefined ? fn() : fn(arg)));
    }

    // Read-only: where the screen flow is and where things are, in CSS pixels of the page.
    window.verdaniaTest = {
        ready: function () { return !!(Module.calledRun && Module._verdania_test_state); },
        state: function () { return json('verdania_test_state'); },
        units: function (kind) { return json('verdania_test_units', kind); },
        buttons: function () { return json('verdania_test_buttons'); },
        saves: function () {
            var store = storage();
            var out = {};
            SAVE_KEYS.forEach(function (name) { out[name] = store ? store.getItem(name) : null; });
            return out;
        },
        // Whether sound has started (a touch made the audio context), whether it is running, and the
        // music: playing, paused with the page, or none.
        audio: function () {
            var music = audio.music;
            return {
                started: !!audio.context,
                running: !!audio.context && audio.context.state === 'running',
                music: music ? (music.source ? 'playing' : music.paused ? 'paused' : 'loading') : 'none'
            };
        }
    };
})();
