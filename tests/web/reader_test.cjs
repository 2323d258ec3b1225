// The page as a screen reader gets it, read from Chromium's accessibility
// tree through the DevTools protocol (not the DOM): the design's choices
// and figures as a labelled list, the menu and its highlighted item as the
// keys move, short announcements of what changed, the help as its text in
// full, and none of the screen's raw rows.
//
//   node reader_test.cjs WEB_DIR
'use strict';

const { serve, launch, workDirectory, sleep, endRun } = require('./chromium_page.cjs');

const [webDir] = process.argv.slice(2);
if (!webDir) {
  console.error('usage: node reader_test.cjs WEB_DIR');
  process.exit(2);
}

let failures = 0;
function check(ok, what, detail) {
  if (ok) console.log('ok ' + what);
  else { console.log(`FAIL ${what}: ${detail}`); failures += 1; }
}

// The accessibility tree's nodes that are not ignored, as role and name,
// and the live regions' text.
async function readerTree(page) {
  const cdp = await page.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const shown = nodes.filter((n) => !n.ignored);
  const named = shown.map((n) => ({ role: n.role && n.role.value, name: (n.name && n.name.value) || '' }));
  const live = shown.filter((n) => (n.properties || []).some((p) => p.name === 'live' && p.value.value === 'polite'))
    .map((n) => ({ id: n.backendDOMNodeId, role: n.role && n.role.value }));
  return { named, live };
}

const hasNode = (tree, role, name) => tree.named.some((n) => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name));
const texts = (tree) => tree.named.filter((n) => n.role === 'StaticText').map((n) => n.name);

const announced = (page) => page.evaluate(() => document.getElementById('announce').textContent);

async function main() {
  const work = workDirectory();
  const server = await serve(webDir);
  const browser = await launch(work);
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => check(false, 'no page error', e.message));
    await page.setViewport({ width: 1000, height: 800 });
    await page.goto(`http://127.0.0.1:${server.address().port}/#T50-2/24/1000`);
    await page.waitForFunction(() => window.kestravoFirstFrame !== undefined, { timeout: 20000 });
    await page.keyboard.press('y');
    await page.waitForFunction(() => window.kestravoScreen === 'size menu', { timeout: 10000 }).catch(() => {});
    await sleep(800);

    let tree = await readerTree(page);
    check(hasNode(tree, 'region', 'Kestravo\'s screen in words') && hasNode(tree, 'heading', 'Design T50-2, 24 AWG, 1000 nH'),
      'the tree has the screen in words, headed by the design', texts(tree).slice(0, 8).join(' | '));
    check(hasNode(tree, 'list', 'The design\'s figures') && texts(tree).includes('Turns, 360° winding: 12.6') &&
          texts(tree).includes('Size: T50') && texts(tree).includes('Wire: 24 AWG, 0.0201 in'),
    'the design\'s choices and figures are a labelled list (size T50, turns 12.6)', texts(tree).join(' | ').slice(0, 600));
    check(texts(tree).includes('On the screen: size T50, 14 of 37'), 'the menu running says its highlighted item, size T50, 14 of 37',
      texts(tree).filter((t) => /screen/.test(t)).join(' | '));
    check(!tree.named.some((n) => /MAXIMUM WINDINGS|║|═/.test(n.name)), 'none of the screen\'s raw rows is in the tree',
      tree.named.filter((n) => /MAXIMUM WINDINGS|║|═/.test(n.name)).map((n) => n.name.slice(0, 60)).join(' | '));
    check(tree.live.length === 1, 'one live region, polite', JSON.stringify(tree.live));

    // A step of the size list: its item, and the turns that changed, told shortly.
    await page.keyboard.press('ArrowDown');
    await sleep(800);
    const step = await announced(page);
    check(step === 'size T60, 15 of 37. turns 10.9', 'a step announces the item reached and the new turns, shortly', step);
    tree = await readerTree(page);
    check(texts(tree).includes('On the screen: size T60, 15 of 37') && texts(tree).includes('Size: T60'),
      'the tree follows the step', texts(tree).filter((t) => /T60/.test(t)).join(' | '));

    // The inductance entry, then the wire menu and its highlighted gauge.
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await sleep(800);
    check(await announced(page) === 'INDUCTANCE nH', 'the inductance entry is announced by its prompt', await announced(page));
    for (const c of '470') await page.keyboard.press(c);
    await page.keyboard.press('Enter');
    await sleep(800);
    const wire = await announced(page);
    check(/^wire 24 AWG, 8 of 16/.test(wire), 'the wire menu announces its highlighted gauge', wire);

    // The help as its text in full, not the seventeen lines shown.
    await page.keyboard.press('F1');
    await sleep(800);
    check(/^help/.test(await announced(page)), 'the help is announced', await announced(page));
    tree = await readerTree(page);
    const helpLines = texts(tree).filter((t) => t.length > 3 && !/^(On the screen|Keys|Design|[A-Z][a-z -]+:)/.test(t));
    check(helpLines.length > 40, 'the help is in the tree as its text in full', `${helpLines.length} lines: ${helpLines.slice(0, 5).join(' | ')}`);
    await page.keyboard.press('Escape');
    await sleep(500);
    await page.close();
  } catch (e) {
    console.error(e);
    failures += 1;
  }
  await endRun(browser, server, work, failures);
}

main().catch((e) => { console.error(e); process.exit(1); });
