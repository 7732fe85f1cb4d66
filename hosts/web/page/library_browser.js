// The browser services behind hosts/web/WebBrowser.h: pictures into WebGL textures, Web Audio.
mergeInto(LibraryManager.library, {
    $VerdaniaPictures: {states: {}},
    browserLoadPicture__deps: ['$VerdaniaPictures'],
    browserLoadPicture: function(texture, path) {
        var url = UTF8ToString(path).replace(/^\/+/, '');
        VerdaniaPictures.states[texture] = {state: 0, width: 0, height: 0, mipmapped: 0};
        // The page's sound preloads wait while pictures are on their way (verdania.js).
        Module.verdaniaPictures = Module.verdaniaPictures || {pending: 0, lastChange: 0};
        var traffic = Module.verdaniaPictures;
        var settle = function() {
            traffic.pending -= 1;
            traffic.lastChange = performance.now();
        };
        traffic.pending += 1;
        traffic.lastChange = performance.now();
        fetch(encodeURI(url))
            .then(function(response) {
                if (!response.ok) throw new Error(url + ': ' + response.status);
                return response.blob();
            })
            .then(function(blob) {
                // Colours are used as stored: the sprites blend with their own, unmultiplied alpha.
                return createImageBitmap(blob, {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
            })
            .then(function(bitmap) {
                GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
                GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
                // Sheets shown smaller than they are drawn read from smaller copies: sharper, and far
                // quicker for a software renderer. WebGL 1 makes them for power-of-two sizes only. The
                // renderer turns them on for the sprites drawn shrunk (WebGLRenderSink).
                var powerOfTwo = function(n) { return n > 0 && (n & (n - 1)) === 0; };
                var webgl2 = typeof WebGL2RenderingContext !== 'undefined' && GLctx instanceof WebGL2RenderingContext;
                var mipmapped = webgl2 || (powerOfTwo(bitmap.width) && powerOfTwo(bitmap.height));
                if (mipmapped) GLctx.generateMipmap(GLctx.TEXTURE_2D);
                VerdaniaPictures.states[texture] = {state: 1, width: bitmap.width, height: bitmap.height,
                                                    mipmapped: mipmapped ? 1 : 0};
                bitmap.close();
            })
            .catch(function(error) {
                console.warn('picture not shown: ' + error);
                VerdaniaPictures.states[texture] = {state: 2, width: 0, height: 0, mipmapped: 0};
            })
            .then(settle);
    },
    browserPictureState__deps: ['$VerdaniaPictures'],
    browserPictureState: function(texture, width, height, mipmapped) {
        var entry = VerdaniaPictures.states[texture];
        if (!entry) return 2;
        if (entry.state === 1) {
            HEAP32[width >> 2] = entry.width;
            HEAP32[height >> 2] = entry.height;
            HEAP32[mipmapped >> 2] = entry.mipmapped;
        }
        return entry.state;
    },

    browserAudioPreload: function(path) {
        Module.verdaniaAudio.preload(UTF8ToString(path));
    },
    browserAudioPlayEffect: function(id, path, loop, pitch, pan, gain) {
        Module.verdaniaAudio.playEffect(id, UTF8ToString(path), loop !== 0, pitch, pan, gain);
    },
    browserAudioStopEffect: function(id) {
        Module.verdaniaAudio.stopEffect(id);
    },
    browserAudioPauseEffects: function(paused) {
        Module.verdaniaAudio.pauseEffects(paused !== 0);
    },
    browserAudioPlayMusic: function(path, loop) {
        Module.verdaniaAudio.playMusic(UTF8ToString(path), loop !== 0);
    },
    browserAudioStopMusic: function() {
        Module.verdaniaAudio.stopMusic();
    },
    browserAudioPauseMusic: function(paused) {
        Module.verdaniaAudio.pauseMusic(paused !== 0);
    },
    browserAudioVolume: function(music, volume) {
        Module.verdaniaAudio.volume(music !== 0, volume);
    },
});
