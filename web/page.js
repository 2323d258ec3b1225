// The page around the program: the canvas scaled by the largest whole factor
// that fits, the toolbar, and the notice shown when the program has ended.
'use strict';

function fitScreen(canvas) {
  const area = document.getElementById('screen-area');
  const scale = Math.max(1, Math.floor(Math.min(area.clientWidth / 640, area.clientHeight / 480)));
  canvas.style.width = 640 * scale + 'px';
  canvas.style.height = 480 * scale + 'px';
}

function startKestravo() {
  const canvas = document.getElementById('screen');
  const ended = document.getElementById('ended');
  fitScreen(canvas);
  window.addEventListener('resize', () => fitScreen(canvas));
  document.addEventListener('fullscreenchange', () => fitScreen(canvas));

  createKestravo({
    canvas: canvas,
    onFirstPresent: () => { window.kestravoFirstFrame = performance.now(); },
    onProgramEnd: () => {
      canvas.style.filter = 'brightness(45%)';
      ended.classList.add('shown');
      window.kestravoEnded = true;
    },
    onRestart: () => {
      canvas.style.filter = '';
      ended.classList.remove('shown');
      window.kestravoEnded = false;
    },
  }).then((module) => {
    ended.addEventListener('mousedown', () => module.kestravoDevice.restart());
    document.getElementById('print-screen').addEventListener('click', () => module.kestravoDevice.requestScreenDump());
    document.getElementById('full-screen').addEventListener('click', () => {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen();
    });
  });
}
