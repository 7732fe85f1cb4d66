// The browser game played in headless Chromium on a phone-sized landscape screen with real touch
// events: title, stage select, stage 1 cleared by zapping Dots, stage 2 still open after a reload, and
// still open when the main save in the browser's storage is damaged.
// Hiding the tab saves the mission and pauses the sound, which started with the first touch; the mouse
// wheel zooms the field.
// Screenshots are kept in VERDANIA_WEB_SHOTS (default build/web-test).
import {after, before, test} from 'node:test';
import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {mkdirSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = process.env.VERDANIA_WEB_DIR || path.join(root, 'build/web');
const shots = process.env.VERDANIA_WEB_SHOTS || path.join(root, 'build/web-test');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const kDotKind = 30;
// Flow states of the game's root scene.
const kTitle = 6;
const kStageSelect = 8;
const kMission = 9;
// Software WebGL on a small, busy machine draws a few frames a second; the splash and stage 1 are
// counted in frames, so the waits allow for that.
const kSlowMs = 180000;

let server;
let address;
let browser;
let page;
const problems = [];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function startServer() {
    server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {cwd: webDir});
    address = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('http.server did not start')), 10000);
        server.stdout.on('data', (data) => {
            const match = /port (\d+)/.exec(String(data));
            if (match) {
                clearTimeout(timer);
                resolve(`http://127.0.0.1:${match[1]}/`);
            }
        });
        server.on('exit', () => reject(new Error('http.server ended')));
    });
}

async function state() {
    return page.evaluate(() => (window.verdaniaTest.ready() ? window.verdaniaTest.state() : null));
}

async function waitFor(what, predicate, timeoutMs, tick) {
    const end = Date.now() + timeoutMs;
    for (;;) {
        const s = await state();
        if (s && predicate(s)) return s;
        if (Date.now() > end) throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(s)}`);
        if (tick && s) await tick(s);
        await sleep(100);
    }
}

async function audio() {
    return page.evaluate(() => window.verdaniaTest.audio());
}

// Waits inside the page until `predicate` (run there) holds; polled on a timer, which a hidden page
// still runs, where it would not draw frames.
async function until(what, predicate) {
    try {
        await page.waitForFunction(predicate, {timeout: kSlowMs / 3, polling: 100});
    } catch (error) {
        const seen = await page.evaluate(() => ({hidden: document.hidden, audio: window.verdaniaTest.audio()}));
        throw new Error(`timed out waiting for ${what}; ${JSON.stringify(seen)}`);
    }
}

async function shot(name) {
    await page.screenshot({path: path.join(shots, name)});
}

async function tapCentre() {
    const v = page.viewport();
    await page.touchscreen.tap(v.width / 2, v.height / 2);
}

async function buttons() {
    return page.evaluate(() => window.verdaniaTest.buttons());
}

// The stage buttons sit in the list on the left; the menu's buttons, with tags of their own, on the right.
async function stageButton(stage) {
    const width = page.viewport().width;
    const found = (await buttons()).filter((b) => b.tag === stage && b.x < width * 0.6);
    found.sort((a, b) => a.x - b.x);
    return found[0];
}

// Splash logos give way to a tap; the title comes once its pictures have arrived.
async function reachTitle() {
    await waitFor('the title', (s) => s.app >= kTitle && s.loading === 0, kSlowMs, async (s) => {
        if (s.app >= 2 && s.app < kTitle) await tapCentre();
    });
}

async function reachStageSelect() {
    const start = (await buttons()).find((b) => b.tag === 1 && b.enabled);
    assert.ok(start, 'the title shows its start button');
    await page.touchscreen.tap(start.x, start.y);
    await waitFor('the stage select', (s) => s.app === kStageSelect && s.loading === 0, kSlowMs / 3);
    await sleep(800); // the screen fades in and its buttons settle
}

before(async () => {
    mkdirSync(shots, {recursive: true});
    await startServer();
    browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        args: [
            ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
            '--use-gl=swiftshader',
            '--enable-unsafe-swiftshader',
        ],
    });
    page = await browser.newPage();
    await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                            isLandscape: true});
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
});

after(async () => {
    if (browser) await browser.close();
    if (server) server.kill();
});

test('a player clears stage 1 with taps and finds stage 2 open after a reload', {timeout: 8 * kSlowMs}, async () => {
    await page.goto(address, {waitUntil: 'load'});
    await waitFor('the first frame', (s) => s.frames > 0, kSlowMs);
    assert.equal((await audio()).started, false, 'the page makes no sound before it is touched');
    await reachTitle();
    // The taps that cut the logos short started the sound, as the browser allows: the title's music plays.
    await until('the title music', () => {
        const sound = window.verdaniaTest.audio();
        return sound.running && sound.music === 'playing';
    });
    await shot('1-title.png');
    await reachStageSelect();
    await shot('2-stage-select.png');

    const first = await stageButton(1);
    assert.ok(first && first.enabled, 'stage 1 is open on a fresh save');
    const locked = await stageButton(2);
    assert.ok(locked && !locked.enabled, 'stage 2 is locked on a fresh save');
    // One tap highlights the stage, the second picks it.
    await page.touchscreen.tap(first.x, first.y);
    await sleep(600);
    await page.touchscreen.tap(first.x, first.y);
    await waitFor('stage 1', (s) => s.app === kMission && s.loading === 0, kSlowMs / 3);
    await waitFor('the mission dialog', (s) => s.paused, kSlowMs / 3);
    await sleep(1500); // the dialog opens before it takes a tap
    await shot('3-mission-dialog.png');

    // Another tab in front hides this one: the game goes to the background, which during a mission
    // saves it and pauses the sound; back in front, the sound and the game go on.
    await page.evaluate(() => window.localStorage.removeItem('savedata.plist'));
    const other = await browser.newPage();
    await other.bringToFront();
    await until('the hidden page to save the mission and pause its sound', () => {
        const sound = window.verdaniaTest.audio();
        return document.hidden && window.verdaniaTest.saves()['savedata.plist'] !== null && !sound.running &&
               sound.music === 'paused';
    });
    const framesHidden = (await state()).frames;
    await page.bringToFront();
    await other.close();
    await until('the sound to go on', () => {
        const sound = window.verdaniaTest.audio();
        return !document.hidden && sound.running && sound.music === 'playing';
    });
    await waitFor('the game to go on', (s) => s.frames > framesHidden + 30, kSlowMs / 3);

    let zaps = 0;
    let shownStage = false;
    // The mouse wheel pinches the field as two fingers do: turned away from the player it zooms in.
    let wheeled = false;
    let zoomSeen = 0;
    await waitFor('stage 1 to clear', (s) => s.unlocked >= 2, 2 * kSlowMs, async (s) => {
        if (s.paused) {
            // The goal dialog, and the advice the first stage gives, close on a tap.
            await tapCentre();
            await sleep(700);
            return;
        }
        if (!wheeled) {
            const v = page.viewport();
            await page.mouse.move(v.width / 2, v.height / 2);
            await page.mouse.wheel({deltaY: -300});
            wheeled = true;
            return;
        }
        if (zoomSeen <= 1.05 && s.zoom > 1.05) {
            await page.mouse.wheel({deltaY: 300}); // and back, for the zaps
        }
        zoomSeen = Math.max(zoomSeen, s.zoom);
        const dots = await page.evaluate((kind) => window.verdaniaTest.units(kind), kDotKind);
        if (dots.length > 0) {
            if (!shownStage) {
                await shot('4-stage-1.png');
                shownStage = true;
            }
            await page.touchscreen.tap(dots[0].x, dots[0].y);
            ++zaps;
        }
        await sleep(150);
    });
    assert.ok(zaps >= 3, `three Dots need a zap each at least (${zaps} taps)`);
    assert.ok(zoomSeen > 1.05, `three wheel notches zoom the field in (zoom ${zoomSeen})`);
    await sleep(1000);
    await shot('5-stage-1-cleared.png');
    const saves = await page.evaluate(() => window.verdaniaTest.saves());
    assert.ok(saves['savedata.plist'] && saves['savedataSub.plist'], 'the clear is kept in the browser');

    await page.reload({waitUntil: 'load'});
    await reachTitle();
    await reachStageSelect();
    const second = await stageButton(2);
    assert.ok(second && second.enabled, 'stage 2 is open after the reload');
    await shot('6-stage-2-open.png');

    // A damaged main save in the browser's storage: the game falls back on the backup.
    await page.evaluate(() => window.localStorage.setItem('savedata.plist', '<plist><dict><key>'));
    await page.reload({waitUntil: 'load'});
    await reachTitle();
    await reachStageSelect();
    const fromBackup = await stageButton(2);
    assert.ok(fromBackup && fromBackup.enabled, 'stage 2 is still open from the backup save');
    assert.deepEqual(problems, [], 'the page logs no error and throws nothing');
});
