// Measures the browser game's budgets in headless Chromium (software WebGL) against build/web:
// page load to the first title frame, what is downloaded before the title (gzip-compressed as a web
// server would send it), and the frame time of stage 39's world at minute 5.
// Usage: [DPR=2] [VERDANIA_IMAGES=hd|sd] [STILL=1] node tests/web/budgets.mjs   (after bash scripts/web.sh --build)
// STILL=1 holds stage 39's world at its minute, so the screenshots of two builds compare byte for byte.
import {spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.VERDANIA_WEB_DIR || path.join(root, 'build/web');
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// VERDANIA_IMAGES=hd or sd picks the picture set (else the page's own rule); DPR the pixel ratio.
const images = process.env.VERDANIA_IMAGES ? `images=${process.env.VERDANIA_IMAGES}` : '';

const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {cwd: webDir});
const address = await new Promise((resolve) => {
    server.stdout.on('data', (data) => {
        const match = /port (\d+)/.exec(String(data));
        if (match) resolve(`http://127.0.0.1:${match[1]}/`);
    });
});
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...(process.getuid() === 0 ? ['--no-sandbox'] : []), '--use-gl=swiftshader', '--enable-unsafe-swiftshader'],
});

async function newPage() {
    const page = await browser.newPage();
    await page.setViewport({width: 844, height: 390, deviceScaleFactor: Number(process.env.DPR || 2), isMobile: true, hasTouch: true,
                            isLandscape: true});
    return page;
}
const state = (page) => page.evaluate(() => (window.verdaniaTest.ready() ? window.verdaniaTest.state() : null));

// 1. Load: the first frame the game draws, the game's own splash (three logos counted in game frames;
//    a tap cuts each short once it has shown 15, as a player may), and the title once its pictures
//    have arrived. The page's own wait is what comes before the first frame and after the splash.
{
    const page = await newPage();
    const fetched = new Set();
    page.on('requestfinished', (request) => fetched.add(new URL(request.url()).pathname));
    const start = Date.now();
    await page.goto(images ? `${address}?${images}` : address, {waitUntil: 'load'});
    let firstFrame = null;
    let splashStart = null;
    let splashEnd = null;
    let title = null;
    for (;;) {
        const s = await state(page);
        const now = Date.now() - start;
        if (s && s.frames > 0 && firstFrame === null) firstFrame = now;
        if (s && s.splashing && splashStart === null) splashStart = {ms: now, frames: s.frames};
        if (s && splashStart && !s.splashing && splashEnd === null) splashEnd = {ms: now, frames: s.frames};
        if (s && s.app >= 6 && s.loading === 0) {
            title = now;
            break;
        }
        if (s && s.app >= 2) await page.touchscreen.tap(422, 195);
        await sleep(20);
    }
    let raw = 0;
    let gzipped = 0;
    for (const file of fetched) {
        const local = path.join(webDir, decodeURIComponent(file === '/' ? '/index.html' : file));
        try {
            const bytes = readFileSync(local);
            raw += bytes.length;
            gzipped += gzipSync(bytes, {level: 6}).length;
        } catch (e) {
            // not a file of the web folder (a data: address)
        }
    }
    const mb = (n) => (n / 1e6).toFixed(1);
    const splashFrames = splashEnd.frames - splashStart.frames;
    const splashMs = splashEnd.ms - splashStart.ms;
    console.log(`first frame drawn: ${firstFrame} ms after the page was asked for`);
    console.log(`splash: ${splashFrames} frames in ${splashMs} ms (${(splashFrames / (splashMs / 1000)).toFixed(1)} ` +
                `frames a second; ${Math.round((splashFrames * 1000) / 60)} ms at the game's 60)`);
    console.log(`splash over -> title with its pictures: ${title - splashEnd.ms} ms`);
    console.log(`title shown: ${title} ms after the page was asked for; the page's own wait (first frame + ` +
                `after the splash): ${firstFrame + title - splashEnd.ms} ms`);
    console.log(`downloaded before the title: ${fetched.size} files, ${mb(raw)} MB, ${mb(gzipped)} MB gzip-compressed`);
    await page.close();
}

// 2. Frames: stage 39's world at minute 5, stepped and drawn once per page frame.
{
    const page = await newPage();
    const still = process.env.STILL === '1' ? '&still=1' : '';
    await page.goto(`${address}?world=39&minutes=5${still}${images ? `&${images}` : ''}`, {waitUntil: 'load'});
    for (;;) {
        const s = await state(page);
        if (s && s.caughtUp && s.loading === 0) break;
        await sleep(200);
    }
    await sleep(1000);
    const frames = 300;
    const result = await page.evaluate(async (count) => {
        const work = [];
        const drawn = [];
        const gaps = [];
        let last = performance.now();
        for (let i = 0; i < count; ++i) {
            await new Promise((resolve) => requestAnimationFrame(resolve));
            const now = performance.now();
            gaps.push(now - last);
            last = now;
            const s = window.verdaniaTest.state();
            work.push(s.frameMs);
            drawn.push(s.drawnMs);
        }
        const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
        const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
        return {workMedian: median(work), workMean: mean(work), drawnMedian: median(drawn), drawnMean: mean(drawn),
                gapMedian: median(gaps), gapMean: mean(gaps),
                drawCalls: window.verdaniaTest.state().drawCalls};
    }, frames);
    console.log(`stage 39 at minute 5, ${frames} frames: world step + drawing ${result.workMedian.toFixed(2)} ms ` +
                `median (${result.workMean.toFixed(2)} mean), with WebGL's drawing ${result.drawnMedian.toFixed(2)} ms median ` +
                `(${result.drawnMean.toFixed(2)} mean), frame to frame ${result.gapMedian.toFixed(2)} ms ` +
                `median (${result.gapMean.toFixed(2)} mean), ${result.drawCalls} draw calls`);
    await page.screenshot({path: path.join(root, 'build/web-test/stage39-minute5.png')});
    await page.close();
}

await browser.close();
server.kill();
