// The web edition's performance in Debian's Chromium, medians of repeated
// runs: page load to the first paint of the window (cache off; the browser's
// own first-contentful-paint) against a floor page (static HTML with as many
// positioned inputs, labels and option buttons, made from the real page's
// counts), and to the program's taking the window over; every action from
// the click to the end of the next frame; and what the page transfers,
// compressed.
//
//   node bench/web/page_bench.js build-web/web [loads]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve, launch, openProgram} = require('../../tests/web/browser.js');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Navigation start to the first paint, and to the end of the first frame
// after `ready`.
async function loadTime(page, url, ready) {
  await page.setCacheEnabled(false);
  await page.goto(url);
  await page.waitForFunction(ready);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  return page.evaluate(() => new Promise((resolve) =>
    requestAnimationFrame(() => setTimeout(() => resolve({
      paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
      ready: performance.now(),
    }), 0))));
}

function floorPage(counts) {
  let body = '';
  for (let i = 0; i < counts.inputs; ++i) {
    body += `<input style="left:${(i % 16) * 85}px;top:${Math.floor(i / 16) * 60}px" value="18.0">`;
  }
  for (let i = 0; i < counts.labels; ++i) {
    body += `<span style="left:${(i % 16) * 85}px;top:${30 + Math.floor(i / 16) * 60}px">Label ${i}</span>`;
  }
  for (let i = 0; i < counts.radios; ++i) {
    body += `<label style="left:${(i % 6) * 220}px;top:${450 + Math.floor(i / 6) * 40}px">` +
            `<input type="radio">Compute R(eq${i})</label>`;
  }
  return `<!DOCTYPE html><html><head><meta charset="utf-8"><style>
#form{position:relative;width:1400px;height:800px;background:rgb(166,202,240);
font:bold 13px 'Times New Roman','Liberation Serif',serif}
#form>*{position:absolute;width:65px;height:23px;box-sizing:border-box}
#form>label{width:200px}</style></head><body><div id="form">${body}</div></body></html>`;
}

(async () => {
  const folder = path.resolve(process.argv[2]);
  const loads = Number(process.argv[3] || 15);
  const floorFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'ladder-floor-'));
  const server = await serve(folder);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const browser = await launch();
  const page = await openProgram(browser, url);
  const counts = await page.evaluate(() => ({
    inputs: document.querySelectorAll('#form input[type=text]').length,
    labels: document.querySelectorAll('#form > span').length,
    radios: document.querySelectorAll('#form label.option').length,
  }));
  fs.writeFileSync(path.join(floorFolder, 'index.html'), floorPage(counts));
  const floorServer = await serve(floorFolder);
  const floorUrl = `http://127.0.0.1:${floorServer.address().port}/`;

  const program = [], floor = [];
  for (let i = 0; i < loads; ++i) { // alternating, so both meet the same machine
    program.push(await loadTime(page, url, () => typeof ladderRunning !== 'undefined' && ladderRunning));
    floor.push(await loadTime(page, floorUrl, () => document.readyState === 'complete'));
  }

  // Each action: a fresh page brought to where the click runs it, then the
  // click and the next frame, timed inside the page.
  const actions = [
    ['Transfer Source Values', 'btnTransfer', []],
    ['Compute R(eq1)', 'btnCompute_Req1', ['btnTransfer']],
    ['Compute RT', 'btnCompute_RT', ['btnTransfer', 'btnCompute_Req1', 'btnCompute_Req2',
                                     'btnCompute_Req3', 'btnCompute_Req4']],
    ['Compute ALL Values', 'btnComputeALL', []],
    ['Expand ALL to RL', 'btnExpandALLtoRL', ['btnComputeALLtoRT']],
    ['Clear ALL Computations', 'btnClearALLComputations', ['btnComputeALL']],
    ['Compute and show EOC', 'btnCompute_EOC', []],
    ['Compute and Show_ISC', 'btnShow_ISC', []],
    ['Show_Power_Values', 'btnShow_Power_Values', ['btnComputeALL']],
  ];
  const actionTimes = {};
  for (const [name, id, before] of actions) {
    const times = [];
    for (let i = 0; i < loads; ++i) {
      await page.setCacheEnabled(true);
      await page.goto(url);
      await page.waitForFunction(() => typeof ladderRunning !== 'undefined' && ladderRunning);
      times.push(await page.evaluate((target, steps) => new Promise((resolve) => {
        for (const step of steps) document.querySelector(`#${step} input`).click();
        document.body.getBoundingClientRect(); // the preparation laid out, untimed
        const input = document.querySelector(`#${target} input`);
        const start = performance.now();
        input.click();
        document.body.getBoundingClientRect(); // style and layout of what changed
        const work = performance.now() - start;
        requestAnimationFrame(() => setTimeout(() => resolve([work, performance.now() - start]), 0));
      }), id, before));
    }
    actionTimes[name] = [median(times.map((t) => t[0])), median(times.map((t) => t[1]))];
  }
  await browser.close();
  server.close();
  floorServer.close();

  let raw = 0, compressed = 0;
  // What a visit loads: everything but the folder's own copy of the program
  // (ladder-file.js, for file:// only) and the guide (guide/, opened on demand).
  const loaded = fs.readdirSync(folder).filter((name) =>
    name !== 'ladder-file.js' && fs.statSync(path.join(folder, name)).isFile());
  for (const file of loaded) {
    const data = fs.readFileSync(path.join(folder, file));
    raw += data.length;
    compressed += zlib.gzipSync(data, {level: 9}).length;
  }
  const p = median(program.map((t) => t.paint)), f = median(floor.map((t) => t.paint));
  console.log(`page load to the first paint of the window, median of ${loads} (cache off)`);
  console.log(`  program ${p.toFixed(1)} ms   floor ${f.toFixed(1)} ms   ratio ${(p / f).toFixed(2)}`);
  console.log(`  the program's own window up (after its start state): ${median(program.map((t) => t.ready)).toFixed(1)} ms`);
  console.log(`  controls on the floor: ${counts.inputs} inputs, ${counts.labels} labels, ${counts.radios} radios`);
  console.log('click to the end of its work (handler, style, layout) / to the end of the next frame, median:');
  for (const [name, [work, frame]] of Object.entries(actionTimes)) {
    console.log(`  ${name.padEnd(26)} ${work.toFixed(2)} ms / ${frame.toFixed(1)} ms`);
  }
  console.log(`transfer size: ${(raw / 1024).toFixed(0)} KiB, ${(compressed / 1024).toFixed(0)} KiB gzip-compressed`);
})().catch((error) => { console.error(error); process.exit(1); });
