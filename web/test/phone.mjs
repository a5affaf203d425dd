// The page on a phone: a 390 x 844 portrait viewport at device pixel ratio 3 whose only input is
// touch, a new player's first visit. The page must fill the screen and neither scroll nor zoom
// under a swipe or a double tap, and 1-1 must be played by touch alone: taps page through its
// tutorial, and a finger put on the board, dragged and lifted moves the board and launches the
// ball. Touches go in through the browser's own input (the DevTools protocol), as a screen's would.

export const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// One finger on the glass: down, moves, up (CSS pixels).
function finger(cdp) {
  const point = (x, y) => [{ x, y, id: 1, radiusX: 6, radiusY: 6, force: 1 }];
  return {
    down: (x, y) => cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(x, y) }),
    move: (x, y) => cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(x, y) }),
    up: () => cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  };
}

// t: the browser test's helpers (check, dump, open, waitForState).
export async function phoneChecks(browser, base, t) {
  const { check, dump, open, waitForState } = t;
  // A context of its own: an empty save, so 1-1 opens with its tutorial as it does for a new player.
  const context = browser.createBrowserContext
    ? await browser.createBrowserContext()
    : await browser.createIncognitoBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport(phone);
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    // What the page hears of the mouse: a touch the page does not take for itself also arrives as
    // the browser's emulated mouse, which the game would take for a second press.
    await page.evaluateOnNewDocument(() => {
      window.brakmoorMouse = [];
      for (const type of ['mousedown', 'mouseup', 'click'])
        window.addEventListener(type, () => window.brakmoorMouse.push(type), true);
    });
    const cdp = await page.createCDPSession();
    const touch = finger(cdp);
    await open(page, base, 'level=101&seed=7');

    // The page fills the screen, in portrait, with nothing to scroll to.
    const fit = await page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      const e = document.documentElement;
      return { vw: innerWidth, vh: innerHeight, dpr: devicePixelRatio, sw: e.scrollWidth, sh: e.scrollHeight,
               x: r.left, y: r.top, w: r.width, h: r.height, bw: Module.canvas.width, bh: Module.canvas.height };
    });
    check('on a phone the canvas fills the portrait screen with nothing to scroll',
          fit.vw === phone.width && fit.vh === phone.height && fit.dpr === 3 && fit.x === 0 && fit.y === 0 &&
          fit.w === phone.width && fit.h === phone.height && fit.sw <= fit.vw && fit.sh <= fit.vh,
          JSON.stringify(fit));
    let d = await dump(page);
    const p = d.pantalla;
    check('on a phone the game draws at the screen\'s own pixels and keeps its layout',
          fit.bw === phone.width * 3 && fit.bh === phone.height * 3 && p.deviceSize.width === fit.bw &&
          p.deviceSize.height === fit.bh && p.guiSize.width === 640 && p.guiSize.height === 1036,
          `canvas ${fit.bw}x${fit.bh}, stage ${p.deviceSize.width}x${p.deviceSize.height}`);
    // Game coordinates to CSS pixels, through the screen fitting and the canvas's pixel ratio.
    const ratio = fit.bw / fit.w;
    const css = (gx, gy) => [(p.appLeftOffset + gx * p.appScale) / ratio, (p.appTopOffset + gy * p.appScale) / ratio];
    const bounds = async (path) =>
      JSON.parse(await page.evaluate((q) => Module.ccall('brakmoor_bounds', 'string', ['string'], [q]), path));

    // A swipe and a double tap (on the tutorial's text, where they press nothing) move nothing.
    await cdp.send('Input.synthesizeScrollGesture',
                   { x: phone.width / 2, y: 500, yDistance: -300, xDistance: -100, gestureSourceType: 'touch' });
    await cdp.send('Input.synthesizeTapGesture',
                   { x: phone.width / 2, y: 180, tapCount: 2, gestureSourceType: 'touch' });
    await sleep(600);
    const view = await page.evaluate(() => ({ scale: visualViewport.scale, x: scrollX, y: scrollY,
                                              left: visualViewport.offsetLeft, top: visualViewport.offsetTop }));
    check('a swipe and a double tap neither scroll nor zoom the page',
          view.scale === 1 && view.x === 0 && view.y === 0 && view.left === 0 && view.top === 0,
          JSON.stringify(view));

    // Taps on the tutorial's button turn its pages and close it.
    d = await waitForState(page, (s) => s.nivel && s.nivel.tutorial, 'the tutorial', 30000).catch(() => null);
    let pages = 0;
    for (let i = 0; d && d.nivel.tutorial && i < 8; i++) {
      const b = await bounds('ventanaTutorial/continuar');
      if (!b) break;
      const [x, y] = [(b.x + b.w / 2) / ratio, (b.y + b.h / 2) / ratio];
      const before = d.nivel.tutorial.pagina;
      await touch.down(x, y);
      await sleep(80);
      await touch.up();
      d = await waitForState(page, (s) => s.nivel && (!s.nivel.tutorial || s.nivel.tutorial.pagina !== before),
                             'the next tutorial page', 10000).catch(() => null);
      pages++;
    }
    check('taps on the tutorial\'s button page through it and close it', d !== null && !d.nivel.tutorial && pages > 0,
          `${pages} tap(s)`);

    // The finger demo shows how the board moves; then the ball waits on the board.
    d = await waitForState(page, (s) => s.nivel && s.nivel.estado === 'bolaEnTabla' && !s.nivel.dedoTutorial &&
                                        !s.nivel.tutorialInteractivoActivado && s.bolas_tabla_magos &&
                                        s.bolas_tabla_magos.tabla,
                           'the ball on the board after the finger demo', 30000).catch(() => null);
    let launched = null, followed = null;
    if (d) {
      // A finger on the board, dragged a fifth of the screen toward the middle, then lifted.
      const tabla = d.bolas_tabla_magos.tabla;
      const [x0, y0] = css(tabla.x, tabla.y);
      const x1 = x0 + (tabla.x > 320 ? -1 : 1) * phone.width / 5;
      await touch.down(x0, y0);
      for (let k = 1; k <= 8; k++) {
        await sleep(40);
        await touch.move(x0 + (x1 - x0) * k / 8, y0);
      }
      followed = await waitForState(page, (s) => Math.abs(s.bolas_tabla_magos.tabla.x - tabla.x) > 60 && !s.nivel.bolaLanzada,
                                    'the board following the finger', 5000).catch(() => null);
      await touch.up();
      launched = await waitForState(page, (s) => s.nivel.bolaLanzada, 'the launch', 10000).catch(() => null);
    }
    check('a finger dragged along the board moves it, holding the ball', followed !== null,
          d ? '' : 'the ball never waited on the board');
    check('lifting the finger launches the ball in 1-1', launched !== null);
    const mouse = await page.evaluate(() => window.brakmoorMouse);
    check('touches reach the game as touches only (no emulated mouse events)', mouse.length === 0,
          mouse.slice(0, 6).join(' '));
    check('no errors on the phone\'s page', errors.length === 0, errors.slice(0, 3).join(' | '));
    await page.close();

  } finally {
    await context.close().catch(() => {});
  }
}
