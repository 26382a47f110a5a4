// The web build in a phone-sized headless chromium with touch: the page loads and runs, touches reach the
// game as drawing-buffer pixels from the bottom-left, and a run plays: a tap starts it, a held finger runs
// her along the track, a drag steers her, and the coin counter changes once she takes a coin.
//   node tests/web/browser_test.cjs [SITE_DIR]      (SITE_DIR defaults to build/web/site)
// playwright-core comes from .deps/npm (tools/setup.sh --web); the browser is Debian's chromium.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');
const site = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'site'));
const { chromium } = require(path.join(root, '.deps', 'npm', 'node_modules', 'playwright-core'));
const browserPath = process.env.LUMETTE_CHROMIUM || '/usr/bin/chromium';
const WAIT_MS = 60000;     // the longest any one step may take before the test gives up
const HEROINE_MS = 30000;  // start-up to a level with its heroine
const RUN_CHECKS = ['holding runs her along the track', 'dragging steers her sideways', 'she takes a coin',
                    'the coin label changes after a coin is taken'];

const VIEW = { width: 390, height: 844 }, RATIO = 2;
const results = [];
function check(name, ok, detail) {
  results.push({ name, ok: !!ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ' — ' + detail : ''}`);
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png' };
// While the server is down, every request fails as it would with no network.
let serverDown = false;
function serve() {
  const server = http.createServer((req, res) => {
    if (serverDown) {
      res.writeHead(503).end();
      return;
    }
    let name = '';
    try {
      name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      name = '';  // a malformed address finds nothing
    }
    const file = path.join(site, name === '/' ? 'index.html' : name);
    // Only files inside the site folder.
    if (!name || !file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function main() {
  if (!fs.existsSync(path.join(site, 'index.html'))) throw new Error(`no web build in ${site}`);
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await chromium.launch({
    executablePath: browserPath,
    headless: true,
    // No GPU here: WebGL 2 runs on chromium's software rasteriser.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const context = await browser.newContext({ viewport: VIEW, deviceScaleFactor: RATIO, isMobile: true,
                                               hasTouch: true });
    const page = await context.newPage();
    // Headless chromium has no vibration motor: count what the game asks of it instead.
    await page.addInitScript(() => {
      window.__vibrations = [];
      navigator.vibrate = (ms) => { window.__vibrations.push(ms); return true; };
    });
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    const cdp = await context.newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
    const state = () => page.evaluate(() => window.lumette.state());
    const frames = async (n) => {
      const start = (await state()).frame;
      await page.waitForFunction((f) => window.lumette.state().frame >= f, start + n, { timeout: WAIT_MS });
    };

    const load = async () => {
      await page.waitForFunction(() => window.lumette && window.lumette.ready && window.lumette.state() &&
                                 window.lumette.state().frame > 10, null, { timeout: WAIT_MS });
    };
    // The save folder's files in the browser's database, with their times.
    const savedFiles = () => page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('/data');
      open.onerror = () => resolve({});
      open.onsuccess = () => {
        const db = open.result, out = {};
        if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(out);
        const cursor = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) { db.close(); return resolve(out); }
          out[c.key] = c.value.timestamp ? new Date(c.value.timestamp).getTime() : 0;
          c.continue();
        };
      };
    }));
    const SAVE = '/data/game_data.dat';
    const startedUp = () => page.waitForFunction(() => window.lumette.state().scene !== '_index', null,
                                                 { timeout: WAIT_MS });

    await page.goto(url + '?seed=7', { waitUntil: 'load' });
    await load();
    const first = await state();
    check('the page loads and the game runs frames', first.frame > 10, `frame ${first.frame}, scene ${first.scene}`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, hidden: document.getElementById('loading').classList.contains('done') };
    });
    check('the canvas fills the phone screen at its pixel density',
          canvas.w === VIEW.width * RATIO && canvas.h === VIEW.height * RATIO &&
          first.input.screen[0] === canvas.w && first.input.screen[1] === canvas.h,
          `${canvas.w}x${canvas.h}, game sees ${first.input.screen.join('x')}`);
    check('the loading bar is gone once the game runs', canvas.hidden);
    // A phone's browser gives a page little memory: the game starts in 32 MiB and grows only if a scene needs
    // more (bench/web_size.py checks that the module may grow).
    const MIB = 1024 * 1024;
    const memory = () => page.evaluate(() => Module.HEAP8.length);
    const startMemory = await memory();
    check('the game starts in at most 32 MiB of memory', startMemory <= 32 * MIB, `${startMemory / MIB} MiB`);
    const sounds = fs.readdirSync(path.join(root, 'content', 'sounds')).filter((f) => f.endsWith('.ogg'))
      .map((f) => f.slice(0, -4)).sort();
    await page.waitForFunction((n) => { const a = window.lumette.audio(); return a && a.clips.length >= n; },
                               sounds.length, { timeout: WAIT_MS }).catch(() => {});
    const audio = await page.evaluate(() => window.lumette.audio());
    check('the game decodes every sound into the browser', audio && JSON.stringify(audio.clips) === JSON.stringify(sounds),
          audio ? `${audio.clips.length} of ${sounds.length} clips, context ${audio.state}` : 'no Web Audio');

    // The first start saves the new record; it must reach the browser's database, and a reload must find
    // it (the game would otherwise start afresh and save a new one).
    await startedUp();
    const deadline = Date.now() + WAIT_MS;
    let saved = await savedFiles();
    while (!(SAVE in saved) && Date.now() < deadline) {
      await frames(10);
      saved = await savedFiles();
    }
    check('the first save reaches the browser storage', SAVE in saved, Object.keys(saved).join(', '));
    await page.reload({ waitUntil: 'load' });
    await load();
    await startedUp();
    await frames(30);
    const again = await savedFiles();
    check('a reload keeps the saved progress', SAVE in saved && again[SAVE] === saved[SAVE],
          `saved at ${saved[SAVE]}, after the reload ${again[SAVE]}`);

    // An installable web app: a manifest with icons, and a service worker that, once it controls the
    // page, has kept the site, so with no network at all a reload still starts the game.
    const app = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const manifest = link ? await (await fetch(link.href)).json() : null;
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 100 && !navigator.serviceWorker.controller; ++i) await new Promise((r) => setTimeout(r, 100));
      return { name: manifest && manifest.name, icons: manifest ? manifest.icons.map((i) => i.sizes) : [],
               controlled: !!navigator.serviceWorker.controller };
    });
    check('the page is an installable web app kept by its service worker',
          app.name === 'Lumette Run' && app.icons.includes('192x192') && app.icons.includes('512x512') && app.controlled,
          JSON.stringify(app));
    serverDown = true;
    await context.setOffline(true);
    await page.reload({ waitUntil: 'load' });
    await load();
    await startedUp();
    await frames(30);
    const offline = await state();
    check('offline, a reload still starts the game', offline.frame > 30 && offline.scene !== '_index',
          `frame ${offline.frame}, scene ${offline.scene}`);
    await context.setOffline(false);
    serverDown = false;

    // The store on the start screen: open it, buy a dance the first coins afford, close it; a reload finds
    // the dance owned and active.
    const css = (at) => [at[0] / RATIO, VIEW.height - at[1] / RATIO];
    const tapAt = async (at) => {
      const [x, y] = css(at);
      await touch('touchStart', x, y);
      await frames(2);
      await touch('touchEnd');
      await frames(3);
    };
    // The developer tools: two fingers held in the top corners open the panel; its Record starts a play
    // recorded from the save as it is, Stop recording keeps it, Download offers it as a file, and the
    // recording handed back to the page replays as it went, frame for frame.
    const dev = async () => (await state()).developer;
    const corners = [[0.05, 0.1, 1], [0.95, 0.1, 2]].map(([x, y, id]) => (
      { x: VIEW.width * x, y: VIEW.height * y, id, radiusX: 4, radiusY: 4, force: 1 }));
    // Two fingers held in the top corners open the panel (the first time, they turn the developer switch
    // on too) or close it. The hold is three seconds of the game's clock; a recorded play steps 1/60 s a
    // frame, however slowly a busy machine draws them, so the wait is long.
    const gesture = async () => {
      const was = (await dev()).open;
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: corners });
      await page.waitForFunction((w) => window.lumette.state().developer.open !== w, was,
                                 { timeout: WAIT_MS * 4 }).catch(() => {});
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await frames(3);
    };
    const developerTools = async () => {
      await gesture();
      let d = await dev();
      check('two fingers held in the top corners open the developer panel', d.on && d.open && d.buttons.Record,
            JSON.stringify(d));
      if (!d.buttons.Record) return;
      await tapAt(d.buttons.Record);
      await page.waitForFunction(() => window.lumette.state().developer.recording, null,
                                 { timeout: WAIT_MS }).catch(() => {});
      check('the panel\'s Record starts a recorded play', (await dev()).recording);
      await frames(30);
      await tapAt([VIEW.width * RATIO / 2, VIEW.height * RATIO / 2]);  // a tap mid-screen, recorded too
      await gesture();
      await page.waitForFunction(() => window.lumette.state().developer.buttons['Stop recording'], null,
                                 { timeout: WAIT_MS }).catch(() => {});
      const stopping = await dev();
      if (stopping.buttons['Stop recording']) await tapAt(stopping.buttons['Stop recording']);
      await page.waitForFunction(() => window.lumette.recording() !== '', null, { timeout: WAIT_MS })
        .catch(() => {});
      const text = await page.evaluate(() => window.lumette.recording());
      // Kept beside the site, for lumette-sim --replay to play it headless too.
      if (text) fs.writeFileSync(path.join(path.dirname(site), 'browser_test.replay'), text);
      check('Stop recording keeps the play as a recording', !(await dev()).recording &&
            text.startsWith('lumette-replay 1') && /\ntouch /.test(text),
            text ? `${text.length} characters` : `nothing recorded; the panel was ${JSON.stringify(stopping)}`);
      d = await dev();
      const offered = page.waitForEvent('download', { timeout: WAIT_MS }).catch(() => null);
      if (d.buttons.Download) await tapAt(d.buttons.Download);
      const download = await offered;
      check('the panel\'s Download offers the recording as a file',
            download && download.suggestedFilename() === 'lumette-recording.replay',
            download ? download.suggestedFilename() : 'no download');
      // Replayed on a page of another shape (a wide window), the canvas takes the recorded screen's shape
      // in the middle of the page: the play is neither stretched nor cut.
      const recorded = /\nscreen (\d+) (\d+)\n/.exec(text || '');
      const canvasShape = () => page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { width: c.clientWidth, height: c.clientHeight, pixels: [c.width, c.height] };
      });
      await page.setViewportSize({ width: 800, height: 600 });
      const why = await page.evaluate((t) => window.lumette.replay(t), text);
      await page.waitForFunction(() => { const v = window.lumette.replayVerdict(); return v && v.replaying; },
                                 null, { timeout: WAIT_MS }).catch(() => {});
      await frames(3);
      const during = await canvasShape();
      const shapeOf = (w, h) => w / h;
      check('a replay on a page of another shape keeps the recorded screen\'s shape',
            recorded && Math.abs(during.height - 600) <= 1 &&
            Math.abs(shapeOf(during.width, during.height) - shapeOf(+recorded[1], +recorded[2])) < 0.01 &&
            Math.abs(shapeOf(during.pixels[0], during.pixels[1]) - shapeOf(+recorded[1], +recorded[2])) < 0.01,
            `recorded ${recorded ? recorded[1] + 'x' + recorded[2] : '?'}, canvas ${JSON.stringify(during)}`);
      await page.waitForFunction(() => { const v = window.lumette.replayVerdict(); return v && !v.replaying; },
                                 null, { timeout: WAIT_MS * 4 }).catch(() => {});
      const verdict = await page.evaluate(() => window.lumette.replayVerdict());
      check('the recording replays in the page as it was recorded', why === '' && verdict && verdict.replayed,
            why || JSON.stringify(verdict));
      await page.setViewportSize(VIEW);
      await frames(3);
      const after = await canvasShape();
      check('after the replay the canvas takes the page\'s shape again',
            after.height === VIEW.height && after.width === VIEW.width, JSON.stringify(after));
      check('text that is not a recording is refused with its reason',
            (await page.evaluate(() => window.lumette.replay('not a recording'))) !== '');
    };
    // No boyfriend is cheap enough for the first coins: the developer panel's +1000 coins pays for one. He
    // is bought in the store's HIM tab, and the store's closing sends him to wait at the finish, where the
    // run below reads him from the page.
    let boyfriend = null;
    const buyBoyfriend = async () => {
      await gesture();
      let d = await dev();
      const rich = (await state()).coins;
      if (d.buttons['+1000 coins']) await tapAt(d.buttons['+1000 coins']);
      await frames(5);
      const coins = (await state()).coins;
      check('the developer panel\'s +1000 coins adds a thousand coins', d.open && coins === rich + 1000,
            `${rich} -> ${coins} coins, panel ${JSON.stringify(d.buttons)}`);
      d = await dev();
      if (d.buttons.Close) await tapAt(d.buttons.Close);
      let shop = (await state()).store;
      if (shop && shop.button) await tapAt(shop.button);
      shop = (await state()).store;
      const him = shop && shop.tabs.find((t) => t.category === 'him');
      if (him && him.at) await tapAt(him.at);
      shop = (await state()).store;
      const offer = shop && shop.items.filter((i) => !i.owned && i.method === 'game_currency' && i.price > 0 &&
                                           i.price <= coins && i.at).sort((a, b) => b.price - a.price)[0];
      if (offer) await tapAt(offer.at);
      const paid = await state();
      const got = offer && paid.store.items.find((i) => i.id === offer.id);
      check('the coins buy a boyfriend in the store', got && got.owned && got.selected &&
            paid.store.active.him === offer.id && paid.coins === coins - offer.price,
            offer ? `${offer.id}: ${coins} -> ${paid.coins} coins, active ${paid.store.active.him}`
                  : `nothing for ${coins} coins: ${JSON.stringify(shop && shop.items)}`);
      if (paid.store.close) await tapAt(paid.store.close);
      await frames(5);
      if (got && got.owned) boyfriend = offer.id;
    };
    await page.waitForFunction(() => { const s = window.lumette.state().store; return s && s.button; }, null,
                               { timeout: WAIT_MS }).catch(() => {});
    let shop = (await state()).store;
    if (!shop || !shop.button) {
      check('the store opens from the start screen', false, 'no store button on the start screen');
    } else {
      await frames(60);  // the curtain lifts off the start screen first
      await tapAt(shop.button);
      shop = (await state()).store;
      check('the store opens from the start screen', shop.open, JSON.stringify(shop.button));
      const dances = shop.tabs.find((t) => t.category === 'dance');
      if (dances && dances.at) await tapAt(dances.at);
      const coins = (await state()).coins;
      shop = (await state()).store;
      const item = shop.items.find((i) => !i.owned && i.method === 'game_currency' && i.price <= coins && i.at);
      if (!item) {
        check('a tap in the store buys an item', false, `nothing for ${coins} coins: ${JSON.stringify(shop.items)}`);
      } else {
        await tapAt(item.at);
        const paid = await state();
        const bought = paid.store.items.find((i) => i.id === item.id);
        check('a tap in the store buys an item', bought.owned && paid.coins === coins - item.price &&
              paid.store.active.dance === item.id, `${item.id}: ${coins} -> ${paid.coins} coins`);
        if (paid.store.close) await tapAt(paid.store.close);
        check('the store closes back to the start screen', !(await state()).store.open);
        await frames(30);
        await page.reload({ waitUntil: 'load' });
        await load();
        await startedUp();
        await page.waitForFunction(() => { const s = window.lumette.state().store; return s && s.button; }, null,
                                   { timeout: WAIT_MS }).catch(() => {});
        await frames(60);
        shop = (await state()).store;
        if (shop && shop.button) await tapAt(shop.button);
        shop = (await state()).store;
        const tab = shop && shop.tabs.find((t) => t.category === 'dance');
        if (tab && tab.at) await tapAt(tab.at);
        shop = (await state()).store;
        const again = shop ? shop.items.find((i) => i.id === item.id) : null;
        check('a reload finds the bought item owned and active',
              again && again.owned && again.selected && shop.active.dance === item.id,
              JSON.stringify(again) + ' active ' + (shop ? shop.active.dance : 'none'));
        if (shop && shop.close) await tapAt(shop.close);
      }
      await buyBoyfriend();
    }

    // The settings button opens the settings; the tap never starts the run under it.
    let settings = (await state()).settings;
    if (!settings || !settings.button) {
      check('the settings button opens the settings and not the run', false, 'no settings button');
    } else {
      await frames(10);
      await tapAt(settings.button);
      await frames(10);
      const opened = await state();
      check('the settings button opens the settings and not the run',
            opened.settings.open && !opened.runStarted && !opened.guide, JSON.stringify(opened.settings));
      if (opened.settings.close) await tapAt(opened.settings.close);
      await frames(5);
      const closed = await state();
      check('the settings close back to the start screen', !closed.settings.open && !closed.runStarted,
            JSON.stringify(closed.settings));
    }

    // A touch near the bottom-left: the game sees it in pixels from the bottom-left.
    await touch('touchStart', 100, 700);
    await frames(2);
    const held = await state();
    await touch('touchEnd');
    await frames(2);
    const [px, py] = held.input.position;
    check('a touch reaches the game in pixels from the bottom-left',
          held.input.held && Math.abs(px - 100 * RATIO) < 1 && Math.abs(py - (VIEW.height - 700) * RATIO) < 1,
          `at (${px}, ${py})`);

    // The mouse (a desktop browser) is one touch too.
    const mouse = (type, x, y) => cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    await mouse('mousePressed', 50, 100);
    await frames(2);
    const clicked = await state();
    await mouse('mouseReleased', 50, 100);
    await frames(2);
    const released = await state();
    const [mx, my] = clicked.input.position;
    check('the mouse button is one touch',
          clicked.input.held && !released.input.held && Math.abs(mx - 50 * RATIO) < 1 &&
          Math.abs(my - (VIEW.height - 100) * RATIO) < 1, `at (${mx}, ${my})`);

    // The run's level: the heroine appears once start-up has loaded it.
    await page.waitForFunction(() => window.lumette.state().heroine !== null, null, { timeout: HEROINE_MS })
      .catch(() => {});
    // Tap to start, then hold and drag to the right and back: she runs and steers.
    const before = await state();
    if (!before.heroine) {
      // Every level has a run: a level without its heroine is broken.
      for (const name of RUN_CHECKS) check(name, false, `scene ${before.scene} has no heroine`);
    } else {
      const cx = VIEW.width / 2, cy = VIEW.height * 0.7;
      // This save is fresh, so the first tap on the start screen (the touch checks above may have made it)
      // brings up the first-run guide; its button starts the run. The start tap goes high on the screen,
      // clear of where that button appears.
      let guide = (await state()).guide;
      if (!guide) {
        await tapAt([cx * RATIO, VIEW.height * 0.6 * RATIO]);
        await frames(5);
        guide = (await state()).guide;
      }
      if (guide && guide.go) {
        await frames(30);
        await tapAt(guide.go);
      }
      check('the first-run guide shows and its button closes it', guide && guide.go && !(await state()).guide,
            JSON.stringify(guide));
      await frames(5);
      await touch('touchStart', cx, cy);
      let x = cx, widest = 0;
      for (let i = 0; i < 40; ++i) {
        x = cx + 120 * Math.sin(i / 40 * Math.PI);  // out to the right and back
        await touch('touchMove', x, cy);
        await frames(2);
        const s = await state();
        widest = Math.max(widest, Math.abs(s.heroine.lateral - before.heroine.lateral));
      }
      // Hold on until a coin is taken (the count or its label changes) or the wait runs out.
      const label = before.coinLabel;
      await page.waitForFunction((b) => {
        const s = window.lumette.state();
        return s.coins > b.coins || s.coinLabel !== b.coinLabel;
      }, before, { timeout: WAIT_MS }).catch(() => {});
      await frames(10);  // the label follows the count
      const after = await state();
      check(RUN_CHECKS[0], after.heroine.percent > before.heroine.percent,
            `${before.heroine.percent.toFixed(4)} -> ${after.heroine.percent.toFixed(4)}`);
      check(RUN_CHECKS[1], widest > 0.05, `widest lateral change ${widest.toFixed(3)}`);
      check(RUN_CHECKS[2], after.coins > before.coins, `coins ${before.coins} -> ${after.coins}`);
      check(RUN_CHECKS[3], after.coinLabel !== label && after.coinLabel !== null,
            `${JSON.stringify(label)} -> ${JSON.stringify(after.coinLabel)}`);
      // Held on down the middle: the rewarded shield pick-up there takes the controls away while its video
      // plays; the finger never lifts, and she runs on under it once the video has answered. (The video's
      // placement stays named once it has played, so a short video between two looks is not missed.)
      await page.waitForFunction(() => { const v = window.lumette.state().video; return v && v.placement && !v.playing; },
                                 null, { timeout: WAIT_MS }).catch(() => {});
      const resumed = await state();
      await page.waitForFunction((p) => window.lumette.state().heroine.percent > p + 0.005, resumed.heroine.percent,
                                 { timeout: WAIT_MS }).catch(() => {});
      const runningOn = await state();
      check('a finger held through a video pick-up runs her on after the video',
            resumed.video && resumed.video.placement === 'Beauty_Shield' &&
            runningOn.heroine.percent > resumed.heroine.percent + 0.005 && runningOn.input.held,
            `video ${JSON.stringify(resumed.video)} at ${resumed.heroine.percent.toFixed(4)}, then ` +
            `${runningOn.heroine.percent.toFixed(4)}, touches ${runningOn.input.touches}, held ${runningOn.input.held}`);
      // Held on through the next gate: passing a gate pulses the phone (vibration is on in a fresh save),
      // and the pulse reaches the browser's vibration call.
      await page.waitForFunction((n) => window.lumette.state().haptics > n, runningOn.haptics,
                                 { timeout: WAIT_MS }).catch(() => {});
      await frames(2);
      const pulsed = await state();
      const vibrations = await page.evaluate(() => window.__vibrations);
      // A gate taken before the video counts too: she may run between the gates after it, down the middle.
      check('a gate taken in the run pulses the phone', pulsed.haptics > before.haptics &&
            vibrations.length > 0 && vibrations.every((ms) => ms > 0),
            `${before.haptics} -> ${pulsed.haptics} pulses, vibrate called ${vibrations.length} times`);
      // Held on to the finish, steering for the middle of the road; a finger that stops running her (the
      // controls handed back after a pause want a fresh touch) is lifted and put down again.
      const finishBy = Date.now() + WAIT_MS * 4;
      let last = -1, still = 0, end = await state();
      while (Date.now() < finishBy && !end.finish.complete && end.heroine && end.heroine.percent < 0.995) {
        await frames(15);
        end = await state();
        if (!end.heroine) break;
        still = end.heroine.percent > last + 1e-4 ? 0 : still + 1;
        last = end.heroine.percent;
        if (still >= 3) {
          await touch('touchEnd');
          await frames(2);
          await touch('touchStart', cx, cy);
          still = 0;
        }
      }
      await touch('touchEnd');
      await page.waitForFunction(() => { const f = window.lumette.state().finish; return f.complete && f.get; }, null,
                                 { timeout: WAIT_MS * 2 }).catch(() => {});
      end = await state();
      check('she runs to the finish and the level-complete screen shows', end.finish.complete && end.finish.get,
            `scene ${end.scene}, ${end.heroine ? end.heroine.percent.toFixed(3) : 'no heroine'}, ` +
            JSON.stringify(end.finish));
      check('the boyfriend bought in the store waits at the finish', boyfriend && end.finish.boyfriend === boyfriend,
            `bought ${boyfriend}, at the finish ${end.finish.boyfriend}`);
      if (end.finish.get) {
        // A double tap on "GET xN": the first tap plays the multiplier's video, whose Close comes up where
        // GET was; the second tap must neither close it nor pay a second time. Paid once, multiplied.
        await frames(30);  // the needle swings a while first
        const [gx, gy] = css(end.finish.get);
        const coins = (await state()).coins;
        for (let i = 0; i < 2; ++i) {
          await touch('touchStart', gx, gy);
          await frames(1);
          await touch('touchEnd');
          await frames(2);
        }
        await page.waitForFunction(() => window.lumette.state().finish.paid !== null, null,
                                   { timeout: WAIT_MS }).catch(() => {});
        const paidState = await state();
        const paid = paidState.finish.paid;
        await page.waitForFunction((c) => window.lumette.state().coins >= c, coins + (paid || 0),
                                   { timeout: WAIT_MS }).catch(() => {});
        await frames(60);
        const after = await state();
        check('a double tap on GET xN pays once, through its video', paid > 0 &&
              paidState.video.placement === 'End_Level_Winning' && after.coins === coins + paid,
              `${coins} -> ${after.coins} coins, paid ${paid}, video ${JSON.stringify(paidState.video)}`);
      }
      if (after.coins > before.coins) {
        // The coins were saved: a reload starts with them. She may take one more while she slows down,
        // so the count to keep is the one once she has stopped.
        await frames(30);
        const stopped = await state();
        await page.reload({ waitUntil: 'load' });
        await load();
        await startedUp();
        await frames(10);
        const reloaded = await state();
        check('a reload keeps the coins taken', reloaded.coins === stopped.coins,
              `${stopped.coins} before, ${reloaded.coins} after`);
        // The home on the start screen, with the coins of the run: open it, walk the heroine to the
        // cheapest purchase spot with a dragged joystick, stand there while the coins drain, leave; a
        // reload finds what was paid kept (the piece bought when the coins covered it).
        await page.waitForFunction(() => { const h = window.lumette.state().home; return h && h.button; }, null,
                                   { timeout: WAIT_MS }).catch(() => {});
        await frames(30);
        let home = (await state()).home;
        if (home && home.button) await tapAt(home.button);
        home = (await state()).home;
        check('the home opens from the start screen', home && home.open, JSON.stringify(home && home.button));
        const coins = (await state()).coins;
        const spot = home && home.open ? home.spots.filter((p) => p.at).sort((a, b) => a.price - b.price)[0] : null;
        if (spot) {
          // Short strokes, each from a fresh touch so the ring starts under the finger: far off a full
          // drag, near the pad a small one, so she stops on it rather than past it.
          const [sx, sy] = [VIEW.width / 2, VIEW.height * 0.6];
          let there = false;
          for (let i = 0; i < 300 && !there; ++i) {
            const h = (await state()).home;
            const s = h.spots.find((p) => p.id === spot.id);
            there = !s || s.inside;
            if (there) break;
            const dx = s.at[0] - h.heroine[0], dy = s.at[1] - h.heroine[1], len = Math.hypot(dx, dy) || 1;
            const reach = len > 200 ? 40 : 8;
            await touch('touchStart', sx, sy);
            await frames(1);
            await touch('touchMove', sx + (dx / len) * reach, sy - (dy / len) * reach);  // css y runs down
            await frames(len > 200 ? 4 : 2);
            await touch('touchEnd');
            await frames(1);
          }
          check('the heroine walks to a purchase spot with the joystick', there, spot.id);
          const owed = Math.min(spot.price, coins);
          await page.waitForFunction((c) => window.lumette.state().coins <= c, coins - owed,
                                     { timeout: WAIT_MS }).catch(() => {});
          await page.waitForFunction((id) => { const h = window.lumette.state().home; return h && (h.upgrade || h.pieces[id] === 0); },
                                     spot.id, { timeout: WAIT_MS }).catch(() => {});
          await frames(10);
          let paid = await state();
          // A bought piece with a finer version offers it for a video: "No thanks" keeps the one bought.
          if (paid.home.upgrade && paid.home.upgrade.no) {
            await tapAt(paid.home.upgrade.no);
            await frames(10);
            paid = await state();
          }
          const left = paid.home.spots.find((p) => p.id === spot.id);
          const bought = paid.home.pieces[spot.id] === 0;
          check('standing on the spot pays coins into the piece', paid.coins === coins - owed &&
                (bought ? owed === spot.price : left && left.paid === owed),
                `${spot.id} for ${spot.price}: ${coins} -> ${paid.coins} coins, ${bought ? 'bought' : 'not bought'}`);
          if (paid.home.done) await tapAt(paid.home.done);
          check('the home closes back to the start screen', !(await state()).home.open);
          await frames(30);
          await page.reload({ waitUntil: 'load' });
          await load();
          await startedUp();
          await page.waitForFunction(() => { const h = window.lumette.state().home; return h && h.button; }, null,
                                     { timeout: WAIT_MS }).catch(() => {});
          await frames(30);
          home = (await state()).home;
          if (home && home.button) await tapAt(home.button);
          home = (await state()).home;
          const kept = home && home.spots.find((p) => p.id === spot.id);
          check('a reload finds the home as it was paid', home && home.open && (bought
                ? home.pieces[spot.id] === 0 : kept && kept.paid === owed), JSON.stringify(home && home.spots));
          if (home && home.done) await tapAt(home.done);
        } else {
          check('the heroine walks to a purchase spot with the joystick', false, JSON.stringify(home));
        }
      }
    }
    await developerTools();
    const endMemory = await memory();
    console.log(`     memory after play: ${endMemory / MIB} MiB (started in ${startMemory / MIB} MiB)`);
    check('no errors on the page', problems.length === 0, problems.slice(0, 3).join(' | '));
    await page.screenshot({ path: path.join(path.dirname(site), 'browser_test.png') });
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((e) => check('the browser test ran to its end', false, e.message)).finally(() => {
  const failed = results.filter((r) => !r.ok).length;
  console.log(`browser: ${results.length - failed} passed, ${failed} failed`);
  process.exitCode = failed || results.length === 0 ? 1 : 0;
});
