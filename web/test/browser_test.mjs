// The browser build in a real browser: Debian's Chromium, headless, driven through puppeteer-core
// (which never downloads a browser of its own), the page served from 127.0.0.1 by this script.
// Usage: node browser_test.mjs PAGE_FOLDER OUT_FOLDER [NATIVE_BINARY]
// Writes OUT_FOLDER/screenshot.png and OUT_FOLDER/figures.json; with NATIVE_BINARY, also compares
// a headless run of the same level, seed and frames on the desktop and in the page.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [pageDir, outDir, nativeBinary] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node browser_test.mjs PAGE_FOLDER OUT_FOLDER [NATIVE_BINARY]');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const chromium = process.env.BRAKMOOR_CHROMIUM || '/usr/bin/chromium';
const viewport = { width: 400, height: 648 };

// ---- a static server -----------------------------------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// ---- PNG pixels (8-bit RGB or RGBA, not interlaced: what Chromium's screenshots are) ----------
function decodePng(buf) {
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('ascii', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('unexpected PNG format');
      channels = { 2: 3, 6: 4 }[body[9]];
      if (!channels) throw new Error('unexpected PNG colour type ' + body[9]);
    } else if (type === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return { width, height, channels, pixels: out };
}

// ---- checks --------------------------------------------------------------------------------------
const results = [];
const figures = {};
function check(name, ok, detail = '') {
  results.push({ name, ok });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('brakmoor_dump', 'string', [], [])));
}

// Opens the page with the game's options and waits for its first frame.
async function open(page, base, query) {
  await page.goto(`${base}/?${query}`, { waitUntil: 'load', timeout: 60000 });
  await page.waitForFunction(() => window.Module && Module.brakmoorFirstFrame !== undefined,
                             { timeout: 90000, polling: 100 });
}

async function waitForState(page, test, what, timeoutMs) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await dump(page);
    if (test(d)) return d;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

function differences(a, b, where = '', out = []) {
  if (out.length >= 20) return out;
  if (typeof a !== typeof b || Array.isArray(a) !== Array.isArray(b) || (a === null) !== (b === null)) {
    out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  } else if (a && typeof a === 'object') {
    for (const k of new Set([...Object.keys(a), ...Object.keys(b)])) differences(a[k], b[k], `${where}.${k}`, out);
  } else if (typeof a === 'number' ? Math.abs(a - b) > 1e-9 * Math.max(1, Math.abs(a)) : a !== b) {
    out.push(`${where}: ${JSON.stringify(a)} vs ${JSON.stringify(b)}`);
  }
  return out;
}

// The query of a headless run in the page with these command-line options.
function headlessQuery(options) {
  return 'headless&' + options.split(' --').filter(Boolean).map((o) => {
    const [k, v] = o.replace(/^--/, '').split(' ');
    return v === undefined ? k : `${k}=${encodeURIComponent(v)}`;
  }).join('&');
}

// The dumps of a headless run in the page at those frames, once the last is written and the
// save with it.
async function headlessDumps(page, base, options, frames) {
  const files = frames.map((f) => `/tmp/state-${f}.json`);
  const dumps = frames.map((f, i) => `&dump=${f}:${files[i]}`).join('');
  await page.goto(`${base}/?${headlessQuery(options)}${dumps}`, { waitUntil: 'load', timeout: 60000 });
  await page.waitForFunction(
    (last) => window.Module && Module.FS && Module.brakmoorSaveWritten && Module.brakmoorSaveWritten() &&
              Module.FS.analyzePath(last).exists,
    { timeout: 180000, polling: 200 }, files[files.length - 1]);
  return page.evaluate((names) => names.map((n) => JSON.parse(Module.FS.readFile(n, { encoding: 'utf8' }))), files);
}

// Two pages of the site on one save, in a context of their own (an empty save): the first wins
// 1-1 and holds the save; the second is told and, though it wins 1-2, writes nothing; once both
// are closed, a third page finds the first one's won level and not the second's.
async function twoPagesOnOneSave(browser, base) {
  const context = await browser.createBrowserContext();
  try {
    const common = '--system BROWSER --os Linux --seed 7 --autoplay';
    const first = await context.newPage();
    const [won] = await headlessDumps(first, base, `${common} --level 101 --device-language en --frames 5400`, [5399]);
    const held = await first.evaluate(() => Module.brakmoorSaveLock);
    const second = await context.newPage();
    const [told, wonToo] = await headlessDumps(second, base, `${common} --level 102 --device-language en --frames 5400`,
                                               [60, 5399]);
    const refused = await second.evaluate(() => Module.brakmoorSaveLock);
    check('a second page on the save is told and does not save',
          held === true && refused === false && wonToo.nivel.hasGanado === true &&
          told.game.aviso === 'Another copy of the game is using /save: this one plays on without saving',
          `locks ${held}/${refused}, 1-2 won ${wonToo.nivel.hasGanado}, notice ${JSON.stringify(told.game.aviso)}`);
    await second.close();
    await first.close();
    const third = await context.newPage();
    const [after] = await headlessDumps(third, base, `${common} --level 0 --device-language en --frames 30`, [20]);
    await third.close();
    const stars = after.save && after.save.nivel_num_estrellas_dictionary;
    check("the first page's won level is still in the save after both close",
          won.nivel.hasGanado === true && !!stars && stars['101'] === won.save.nivel_num_estrellas_dictionary['101'] &&
          !('102' in stars),
          JSON.stringify(stars));
  } finally {
    await context.close();
  }
}

async function main() {
  const server = await serve(pageDir);
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brakmoor-chromium-'));
  let browser = null;
  const watchdog = setTimeout(() => {
    console.error('browser test: out of time');
    if (browser && browser.process()) browser.process().kill('SIGKILL');
    process.exit(1);
  }, 420000);
  try {
    browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      protocolTimeout: 180000,
      args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
             `--window-size=${viewport.width},${viewport.height}`],
    });
    figures.browser = await browser.version();
    const page = await browser.newPage();
    await page.setViewport({ ...viewport, deviceScaleFactor: 1 });
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    let logged = 0;
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
      if (logged++ < 40) console.log(`  page ${m.type()}: ${m.text().slice(0, 200)}`);
    });

    // A headless run of 1-1 in the page, on the origin's first visit (an empty save, as the
    // desktop run's), wins it and saves; the page loaded again below still has the save.
    const frames = 5400;
    const options = `--level 101 --seed 7 --autoplay --system BROWSER --os Linux --device-language en --frames ${frames}`;
    const query = options.split(' --').filter(Boolean).map((o) => {
      const [k, v] = o.replace(/^--/, '').split(' ');
      return v === undefined ? k : `${k}=${encodeURIComponent(v)}`;
    }).join('&');
    await page.goto(`${base}/?headless&${query}&dump=${frames - 1}:/tmp/state.json`, { waitUntil: 'load', timeout: 60000 });
    await page.waitForFunction(
      () => window.Module && Module.FS && Module.brakmoorSaveWritten && Module.brakmoorSaveWritten() &&
            Module.FS.analyzePath('/tmp/state.json').exists,
      { timeout: 180000, polling: 200 });
    const pageState = JSON.parse(await page.evaluate(() => Module.FS.readFile('/tmp/state.json', { encoding: 'utf8' })));
    check('the bot wins 1-1 in the page', pageState.nivel && pageState.nivel.hasGanado === true);

    if (nativeBinary) {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brakmoor-native-'));
      try {
        execFileSync(nativeBinary, ['--headless', ...options.split(' '), '--save-dir', path.join(dir, 'save'),
                                    '--dump', `${frames - 1}:${path.join(dir, 'state.json')}`],
                     { stdio: 'inherit', timeout: 300000 });
        const nativeState = JSON.parse(fs.readFileSync(path.join(dir, 'state.json'), 'utf8'));
        const diff = differences(nativeState, pageState);
        figures.sameStateDifferences = diff;
        check(`the desktop and the page reach the same state after ${frames} frames`, diff.length === 0,
              diff.slice(0, 5).join('; '));
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    }

    // The page loads and draws the test level.
    await open(page, base, 'level=0&seed=7');
    figures.firstFrameMs = Math.round(await page.evaluate(() => Module.brakmoorFirstFrame));
    figures.renderer = await page.evaluate(() => {
      const gl = document.createElement('canvas').getContext('webgl');
      const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : 'unknown';
    });
    let d = await dump(page);
    const stars = d.save && d.save.nivel_num_estrellas_dictionary;
    check('the save survives a reload', !!stars && stars['101'] > 0 && stars['101'] === pageState.save.nivel_num_estrellas_dictionary['101'],
          JSON.stringify(stars));
    d = await waitForState(page, (s) => s.nivel && s.nivel.estado === 'bolaEnTabla', 'the ball on the board', 30000);
    const shotFile = path.join(outDir, 'screenshot.png');
    const shot = await page.screenshot({ path: shotFile, type: 'png' });
    const png = decodePng(Buffer.from(shot));
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < png.pixels.length; i += png.channels) {
      const [r, g, b] = [png.pixels[i], png.pixels[i + 1], png.pixels[i + 2]];
      colours.add((r << 16) | (g << 8) | b);
      if (r + g + b > 48) lit++;
    }
    const litShare = lit / (png.width * png.height);
    check('the page draws the game', colours.size > 64 && litShare > 0.3,
          `${colours.size} colours, ${(100 * litShare).toFixed(0)}% lit`);
    const canvas = await page.evaluate(() => ({ w: Module.canvas.width, h: Module.canvas.height }));
    const p = d.pantalla;
    const aspect = p.appScaledSize.height / p.appScaledSize.width;
    check('the canvas fills the page and the game keeps its 640 x 1036 layout',
          canvas.w === viewport.width && canvas.h === viewport.height && p.guiSize.width === 640 &&
          p.guiSize.height === 1036 && Math.abs(aspect - 1036 / 640) < 0.01 &&
          p.appScaledSize.width <= canvas.w + 0.5 && p.appScaledSize.height <= canvas.h + 0.5,
          `canvas ${canvas.w}x${canvas.h}, game ${p.appScaledSize.width}x${p.appScaledSize.height}`);
    check('the game runs as the browser system', d.game && d.game.system === 'BROWSER', d.game && d.game.system);

    // A press and release on the board launches the ball.
    const at = (x, y) => [p.appLeftOffset + x * p.appScale, p.appTopOffset + y * p.appScale];
    const [bx, by] = at(320, 712);
    await page.mouse.move(bx, by);
    await page.mouse.down();
    await sleep(50);
    await page.mouse.up();
    d = await waitForState(page, (s) => s.nivel && s.nivel.bolaLanzada, 'the launch', 10000).catch(() => null);
    check('a press and release on the board launches the ball', d !== null);
    check('the first gesture wakes the sound', await page.evaluate(
      () => !Module.SDL2 || !Module.SDL2.audioContext || Module.SDL2.audioContext.state === 'running'));

    // A new size reaches the game's screen fitting.
    await page.setViewport({ width: 500, height: 600, deviceScaleFactor: 1 });
    d = await waitForState(page, (s) => s.pantalla.deviceSize.width === 500, 'the resize', 10000).catch(() => null);
    check('a resized page refits the game', d !== null && Math.abs(d.pantalla.appScaledSize.height - 600) < 1,
          d ? JSON.stringify(d.pantalla.appScaledSize) : '');
    await page.setViewport({ ...viewport, deviceScaleFactor: 1 });

    // Frames per second at 1-1, the bot playing, over 10 s.
    await open(page, base, 'level=101&seed=7&autoplay');
    const f0 = await page.evaluate(() => Module.ccall('brakmoor_frames', 'number', [], []));
    const t0 = Date.now();
    await sleep(10000);
    const f1 = await page.evaluate(() => Module.ccall('brakmoor_frames', 'number', [], []));
    figures.fps11 = +((f1 - f0) / ((Date.now() - t0) / 1000)).toFixed(1);
    check('1-1 runs in the page', f1 - f0 > 0, `${figures.fps11} fps`);

    // A browser that refuses storage: the game plays on and says so once.
    const privatePage = await browser.newPage();
    await privatePage.setViewport({ ...viewport, deviceScaleFactor: 1 });
    await privatePage.evaluateOnNewDocument(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('refused', 'SecurityError'); } });
      window.brakmoorNotices = 0;
      const show = () => { window.brakmoorNotices++; };
      document.addEventListener('DOMContentLoaded', () => {
        new MutationObserver((records) => records.forEach((r) => {
          if (r.target.id === 'notice' && r.target.style.display === 'block') show();
        })).observe(document.getElementById('notice'), { attributes: true });
      });
    });
    await open(privatePage, base, 'level=0&seed=7');
    await privatePage.waitForFunction(() => Module.ccall('brakmoor_frames', 'number', [], []) > 10,
                                      { timeout: 30000, polling: 100 }).catch(() => {});
    const runs = await privatePage.evaluate(() => Module.ccall('brakmoor_frames', 'number', [], []));
    const notices = await privatePage.evaluate(() => window.brakmoorNotices);
    check('without storage the game plays on and says so once', runs > 10 && notices === 1,
          `${runs} frames, ${notices} notice(s)`);
    await privatePage.close();

    await twoPagesOnOneSave(browser, base);

    check('no errors on the page', errors.length === 0, errors.slice(0, 3).join(' | '));
  } finally {
    clearTimeout(watchdog);
    if (browser) {
      const proc = browser.process();
      await Promise.race([browser.close(), sleep(10000)]).catch(() => {});
      if (proc && proc.exitCode === null) proc.kill('SIGKILL');
    }
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

let failedToRun = false;
try {
  await main();
} catch (e) {
  console.error(`browser test: ${e && e.stack ? e.stack : e}`);
  failedToRun = true;
}
for (const name of ['index.wasm', 'index.data', 'index.js', 'index.html']) {
  const file = path.join(pageDir, name);
  if (fs.existsSync(file)) {
    const bytes = fs.readFileSync(file);
    figures[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
}
fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
console.log(JSON.stringify(figures));
const failed = results.filter((r) => !r.ok).length + (failedToRun ? 1 : 0);
console.log(`browser: ${results.length - results.filter((r) => !r.ok).length} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
