// The canvas's place and size on the page: fitted to the space the page
// leaves it in device pixels, and on a touch screen zoomed and panned by
// two fingers (one finger still taps the program), a double tap toggling a
// view of twice the size centred on the tap. A tap that did something on
// the screen (a step of a list, a key of the key bar) is no half of a
// double tap: the next tap is the program's as well. page.js makes one
// view, calls fit() whenever the space changes and screenChanged()
// whenever the screen's text, or the screen waiting for keys, does.
'use strict';

// createCanvasView({ area, frame, canvas, onGesture }): area is the space,
// frame the canvas's frame in it; onGesture() is called as two fingers
// come down or a double tap begins, so the program lets go of the press
// the first finger made.
window.createCanvasView = function createCanvasView(parts) {
  const { area, frame, canvas } = parts;
  const kMostZoom = 4, kDoubleTapZoom = 2;
  // A tap: down and up within 250 ms, moved at most 10 CSS pixels; a
  // double tap: a second tap's press within 300 ms and 30 pixels of the first.
  const kTapMs = 250, kTapSlop = 10, kDoubleTapMs = 300, kDoubleTapSlop = 30;

  // The zoom over the fitted size, and the program point (pixels of the
  // 640 × 480 screen) at the area's centre while zoomed.
  const view = { zoom: 1, cx: 320, cy: 240 };
  let fittedScale = 1;  // device pixels per program pixel at zoom 1

  // Device pixels per program pixel: a whole number where that fills at
  // least two thirds of the fitting size, else the fitting size itself.
  function scaleFor(width, height, ratio) {
    const fit = Math.min(width * ratio / 640, height * ratio / 480);
    const whole = Math.floor(fit);
    return whole >= 1 && whole / fit >= 2 / 3 ? whole : fit;
  }

  // Where the canvas starts along one side of the area, in device pixels:
  // centred where it fits, else with the view's centre at the area's
  // centre, held so the canvas covers the area.
  function placeAlong(areaLength, length, centre, shown) {
    if (length <= areaLength) return Math.floor((areaLength - length) / 2);
    const start = Math.round(areaLength / 2 - centre * shown);
    return Math.min(0, Math.max(areaLength - length, start));
  }

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    fittedScale = scaleFor(area.clientWidth, area.clientHeight, ratio);
    const shown = fittedScale * view.zoom;
    // Placed on whole device pixels, so that every program pixel covers the
    // same ones: moved and scaled by transforms, exact where the layout's
    // lengths are rounded to 1/64 of a CSS pixel (at a ratio of 1.25 or
    // 1.5 the canvas's own picture, drawn apart from the page's, would be
    // off by a device pixel somewhere).
    const width = 640 * shown, height = 480 * shown;
    const left = placeAlong(area.clientWidth * ratio, width, view.cx, shown) / ratio;
    const top = placeAlong(area.clientHeight * ratio, height, view.cy, shown) / ratio;
    frame.style.transform = `translate(${left}px, ${top}px)`;
    frame.style.width = width / ratio + 'px';
    frame.style.height = height / ratio + 'px';
    canvas.style.transform = `scale(${shown / ratio})`;
    window.kestravoScale = fittedScale;
    window.kestravoZoom = view.zoom;
    if (parts.onFit) parts.onFit({ top: top, bottom: top + height / ratio, areaHeight: area.clientHeight });
  }

  // The program point under a point of the page (client coordinates).
  function programPointAt(x, y) {
    const r = canvas.getBoundingClientRect();
    return [(x - r.left) * 640 / r.width, (y - r.top) * 480 / r.height];
  }

  // The view at the zoom with program point u under the page's point (x, y).
  function zoomKeeping(zoom, u, x, y) {
    view.zoom = Math.min(kMostZoom, Math.max(1, zoom));
    const r = area.getBoundingClientRect();
    const shown = fittedScale * view.zoom / (window.devicePixelRatio || 1);  // CSS pixels per program pixel
    view.cx = u[0] + (r.width / 2 - (x - r.left)) / shown;
    view.cy = u[1] + (r.height / 2 - (y - r.top)) / shown;
    fit();
  }

  // Twice the size centred on the tap, or back to the fitted size.
  function toggleZoomAt(x, y) {
    if (view.zoom > 1) {
      view.zoom = 1;
      fit();
      return;
    }
    const u = programPointAt(x, y);
    const r = area.getBoundingClientRect();
    zoomKeeping(kDoubleTapZoom, u, r.left + r.width / 2, r.top + r.height / 2);
  }

  // ---- Two fingers and double taps ----

  const touches = new Map();  // pointerId: its place now
  let pinch = null;           // the gesture: the fingers' distance and midpoint, the zoom and point under it
  let swallowed = null;       // the pointer of a double tap's second press
  let press = null, lastTap = null;
  let changedAt = -Infinity;  // when the screen's text last changed

  const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);
  const midpoint = (a, b) => ({ x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
  // The gesture's events are the page's: the program never sees them.
  const take = (e) => { e.stopPropagation(); e.preventDefault(); };

  function startPinch() {
    const [a, b] = [...touches.values()];
    const m = midpoint(a, b);
    pinch = { distance: Math.max(1, distance(a, b)), zoom: view.zoom, point: programPointAt(m.x, m.y) };
    press = null;
    parts.onGesture();
  }

  function movePinch() {
    const [a, b] = [...touches.values()];
    const m = midpoint(a, b);
    zoomKeeping(pinch.zoom * distance(a, b) / pinch.distance, pinch.point, m.x, m.y);
  }

  function isDoubleTap(e, now) {
    return lastTap && changedAt < lastTap.pressed && now - lastTap.time <= kDoubleTapMs &&
      Math.hypot(e.clientX - lastTap.x, e.clientY - lastTap.y) <= kDoubleTapSlop;
  }

  function down(e) {
    if (e.pointerType !== 'touch') return;
    const now = performance.now();
    touches.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (touches.size === 2) {
      take(e);
      startPinch();
    } else if (touches.size === 1 && isDoubleTap(e, now)) {
      take(e);
      swallowed = e.pointerId;
      lastTap = null;
      parts.onGesture();
      toggleZoomAt(e.clientX, e.clientY);
    } else if (touches.size === 1) {
      press = { id: e.pointerId, time: now, x: e.clientX, y: e.clientY };
    } else {
      take(e);
    }
  }

  function move(e) {
    if (!touches.has(e.pointerId)) return;
    touches.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (press && press.id === e.pointerId && Math.hypot(e.clientX - press.x, e.clientY - press.y) > kTapSlop) press = null;
    if (pinch && touches.size >= 2) { take(e); movePinch(); } else if (pinch || swallowed === e.pointerId) take(e);
  }

  function up(e) {
    if (!touches.delete(e.pointerId)) return;
    const now = performance.now();
    if (pinch || swallowed === e.pointerId) take(e);
    if (swallowed === e.pointerId) swallowed = null;
    if (press && press.id === e.pointerId && e.type === 'pointerup' && now - press.time <= kTapMs) lastTap = { time: now, pressed: press.time, x: press.x, y: press.y };
    press = null;
    if (touches.size === 0) pinch = null;
  }

  area.addEventListener('pointerdown', down, true);
  area.addEventListener('pointermove', move, true);
  for (const end of ['pointerup', 'pointercancel']) area.addEventListener(end, up, true);

  return { fit: fit, toggleZoomAt: toggleZoomAt, view: view, screenChanged: () => { changedAt = performance.now(); } };
};
