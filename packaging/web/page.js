// The page around the program: fitting the window to the browser and its
// small buttons' targets to the scale, passing clicks on the controls to it,
// the error box, the end, and the language.
'use strict';

window.addEventListener('resize', ladderFit);

// Option buttons, the check box and the push button carry their number in
// data-control; a click (or Space) on one runs the program's click for it.
// An option's drawn mark then shows what its input holds, whether the program
// set it or the browser's own click did.
//
// Until the program has taken the window over, the window on the page is its
// start state drawn from HTML: a click (or Space, or Enter) on a button there
// waits, and runs on the program's own button as soon as it is there.
document.addEventListener('click', (event) => {
  const target = event.target;
  if (target instanceof HTMLElement && target.dataset.control !== undefined &&
      document.getElementById('form').contains(target)) {
    if (!ladderRunning) {
      event.preventDefault(); // the start state stays as drawn
      ladderWaiting.push(target.closest('#form > *').id);
      document.documentElement.classList.add('waiting');
      return;
    }
    Module._ladderClick(Number(target.dataset.control));
    const mark = target.parentElement.querySelector('input.mark');
    if (mark) mark.checked = target.checked;
  }
  ladderShowFocus();
});

// The option buttons' and the check box's targets: the transparent input
// over each row, which takes its clicks, grows from the row into room no
// other control takes (shown or not, so no target changes with what the
// program shows; a label by its text, a row as wide as its caption runs), as
// near centred on the row as that room allows, and a target once placed is
// room no later one takes: first to 24 x 24 window pixels, as at the design
// size, then to 24 x 24 CSS pixels on the screen (24 / scale window pixels)
// where the window is shown smaller. Where the room is short, a target
// grows as far as it can.
function ladderPlaceTargets(scale) {
  const form = document.getElementById('form');
  if (!form.offsetWidth) return; // not shown (the program has ended)
  const controls = Array.from(form.querySelectorAll(':scope > [id]'));
  const hidden = controls.filter((control) => control.style.display === 'none');
  for (const control of hidden) control.style.display = '';
  // What each covers on the window, in quarter pixels (which both engines'
  // layout units hold exactly, so that the edges of neighbours meet exactly),
  // rounded outwards: a control by its design place and drawn size, a label
  // by its text.
  const origin = form.getBoundingClientRect();
  const drawn = origin.width / form.offsetWidth;
  const rows = controls.map((control) => {
    if (control.matches('.label')) {
      const text = document.createRange();
      text.selectNodeContents(control);
      const box = text.getBoundingClientRect();
      return {left: ladderQuarter((box.left - origin.left) / drawn, false),
              top: ladderQuarter((box.top - origin.top) / drawn, false),
              right: ladderQuarter((box.right - origin.left) / drawn, true),
              bottom: ladderQuarter((box.bottom - origin.top) / drawn, true)};
    }
    const box = control.getBoundingClientRect();
    return {left: control.offsetLeft, top: control.offsetTop,
            right: control.offsetLeft + ladderQuarter(box.width / drawn, true),
            bottom: control.offsetTop + ladderQuarter(box.height / drawn, true)};
  });
  for (const control of hidden) control.style.display = 'none';
  const targets = controls.map((control) => control.querySelector('input.target'));
  const taken = rows.slice();
  for (const size of [24, ladderQuarter(Math.max(24, 24 / scale), true)]) {
    targets.forEach((target, i) => {
      if (target) {
        taken[i] = ladderTargetOf(taken[i], size, taken.filter((other, j) => j !== i),
                                  form.offsetWidth, form.offsetHeight);
      }
    });
  }
  targets.forEach((target, i) => {
    if (!target) return;
    target.style.left = taken[i].left - rows[i].left + 'px';
    target.style.top = taken[i].top - rows[i].top + 'px';
    target.style.width = taken[i].right - taken[i].left + 'px';
    target.style.height = taken[i].bottom - taken[i].top + 'px';
  });
}

// A length in whole quarter pixels, up or down (past what the browser's own
// arithmetic may add or lose).
function ladderQuarter(length, up) {
  return (up ? Math.ceil(length * 4 - 0.1) : Math.floor(length * 4 + 0.1)) / 4;
}

// The largest place up to size x size around the row (or a target already
// placed), inside the window and clear of every other (in steps from the
// whole size down to the row itself), the one nearest centred on the row.
function ladderTargetOf(row, size, others, width, height) {
  const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const rowWidth = row.right - row.left, rowHeight = row.bottom - row.top;
  // Where a side of the place can start: centred on the row, at either end
  // of its range, or against the edge of another.
  const starts = (low, high, centred, edges) =>
    [centred, low, high, ...edges].filter((start) => start >= low && start <= high);
  for (let step = 8; step >= 0; --step) {
    const w = ladderQuarter(rowWidth + Math.max(0, size - rowWidth) * step / 8, true);
    const h = ladderQuarter(rowHeight + Math.max(0, size - rowHeight) * step / 8, true);
    const reach = {left: row.right - w, top: row.bottom - h, right: row.left + w, bottom: row.top + h};
    const around = others.filter((other) => overlaps(reach, other));
    const centre = {x: Math.round((row.left - (w - rowWidth) / 2) * 4) / 4,
                    y: Math.round((row.top - (h - rowHeight) / 2) * 4) / 4};
    const xs = starts(Math.max(0, reach.left), Math.min(row.left, width - w), centre.x,
                      around.flatMap((other) => [other.right, other.left - w]));
    const ys = starts(Math.max(0, reach.top), Math.min(row.top, height - h), centre.y,
                      around.flatMap((other) => [other.bottom, other.top - h]));
    let best = null, bestOffCentre = Infinity;
    for (const x of xs) {
      for (const y of ys) {
        const place = {left: x, top: y, right: x + w, bottom: y + h};
        const offCentre = Math.abs(x - centre.x) + Math.abs(y - centre.y);
        if (offCentre < bestOffCentre && !around.some((other) => overlaps(place, other))) {
          best = place;
          bestOffCentre = offCentre;
        }
      }
    }
    if (best) return best;
  }
  return row;
}

// The ring around the control the keyboard is on (the window's own outlines
// are too faint on some box colours), following it wherever it goes.
function ladderShowFocus() {
  const ring = document.getElementById('focusRing');
  const focused = document.activeElement;
  const control = focused && focused !== document.body && focused.closest('#form > *');
  if (!control || !control.checkVisibility()) {
    ring.hidden = true;
    return;
  }
  ring.style.left = control.offsetLeft + 'px';
  ring.style.top = control.offsetTop + 'px';
  ring.style.width = control.offsetWidth + 'px';
  ring.style.height = control.offsetHeight + 'px';
  ring.hidden = false;
}
document.addEventListener('focusin', ladderShowFocus);
document.addEventListener('focusout', () => setTimeout(ladderShowFocus));
document.addEventListener('keyup', ladderShowFocus);

// The error box: title, stop icon, message, OK; Enter and Escape close it and
// the keyboard goes back where it was, or where the program sends it meanwhile
// (the input box at fault, its text selected).
let focusBeforeError = null, selectAfterError = false;
function ladderShowError(title, text) {
  const box = document.getElementById('errorBox');
  document.getElementById('errorTitle').textContent = title;
  document.getElementById('errorText').textContent = text;
  focusBeforeError = document.activeElement;
  selectAfterError = false;
  if (!box.open) box.showModal();
  document.getElementById('errorOk').focus();
}
document.getElementById('errorBox').addEventListener('close', () => {
  if (focusBeforeError && focusBeforeError.focus) focusBeforeError.focus();
  if (selectAfterError && focusBeforeError.select) focusBeforeError.select();
});
// The program moves the keyboard (`select`: for typing, the whole text
// selected); while the error box is open, to where it goes once it closes.
function ladderFocus(element, select) {
  if (document.getElementById('errorBox').open) {
    focusBeforeError = element;
    selectAfterError = select;
    return;
  }
  element.focus();
  if (select) element.select();
}

// What an action has just done, for a screen reader (a polite live region).
function ladderAnnounce(message) {
  document.getElementById('announcer').textContent = message;
  ladderShowFocus();
}

// EXIT: the program has ended; the page offers to start it again.
function ladderEnded() {
  document.getElementById('area').hidden = true;
  document.getElementById('ended').hidden = false;
  document.getElementById('again').focus();
}

window.addEventListener('languagechange', () => Module._ladderLanguageChanged());

// The program: from a folder (file://), where browsers fetch nothing beside
// the page, the one script that carries its WebAssembly inside.
let ladderRunning = false;
const ladderWaiting = [];
let ladderFocusBefore = null;
var Module = { onRuntimeInitialized: ladderFit, onAbort: ladderCannotRun };

function ladderLoadProgram() {
  const script = document.createElement('script');
  script.src = ladderTrusted.createScriptURL(window.location.protocol === 'file:' ? 'ladder-file.js' : 'ladder.js');
  script.onerror = ladderCannotRun;
  document.body.appendChild(script);
}

// The program takes the window over: the start state's elements go (its own
// are built in the same task, so nothing blank is ever drawn), and the
// keyboard's place is noted, to go back where it was.
function ladderTakeOver() {
  const focused = document.activeElement && document.activeElement.closest('#form > *');
  ladderFocusBefore = focused ? focused.id : null;
  document.getElementById('form').replaceChildren();
}

// The program's window is up: the keyboard back in its place, and the
// clicks that waited run, in order.
function ladderReady() {
  ladderRunning = true;
  document.documentElement.classList.remove('waiting', 'starting');
  ladderFit();
  if (ladderFocusBefore) {
    const control = document.getElementById(ladderFocusBefore);
    const input = control && (control.dataset.control !== undefined || control.tagName === 'INPUT'
                                  ? control : control.querySelector('input.target'));
    if (input) input.focus();
  }
  for (const id of ladderWaiting.splice(0)) {
    const input = ladderInput(document.getElementById(id));
    if (input && !input.disabled) input.click();
  }
}
// The input of a window's control that takes its clicks (a push button is
// its own).
function ladderInput(control) {
  return control && (control.dataset.control !== undefined ? control : control.querySelector('[data-control]'));
}

// The link to the values of the last transfer (the program gives them as a
// query): this page's address with them, and with the language where the
// address chose one. A click copies it; where the browser cannot, the link
// opens, and its address is there to copy. It keeps practice while that is
// on (the program calls again, with no query, when it turns on or off).
let ladderQuery = '';
function ladderValuesLink(query = ladderQuery) {
  ladderQuery = query;
  const lang = new URLSearchParams(window.location.search).get('lang');
  const practice = document.getElementById('practiceLink').getAttribute('aria-pressed') === 'true';
  const link = window.location.href.split(/[?#]/)[0] + '?' + query +
    (lang ? '&lang=' + encodeURIComponent(lang) : '');
  document.getElementById('valuesLink').href = link + (practice ? '&practice=1' : '');
  document.getElementById('worksheetLink').href = link + '&sheet=1';
}

// A worksheet (?exercise=7&sheet=1, or the link "Print worksheet") in place
// of the window: its pages drawn from their items, in millimetres, ready for
// the browser's print.
function ladderShowWorksheet(pages, title) {
  const holder = document.getElementById('worksheet');
  for (const items of pages) {
    const page = document.createElement('div');
    page.className = 'sheetPage';
    for (const item of items) {
      const shown = document.createElement('div');
      shown.className = ['sheetText', 'sheetLine', 'sheetBox'][item.kind];
      shown.style.left = item.x + 'mm';
      shown.style.top = item.y + 'mm';
      if (item.kind === 0) {
        shown.textContent = item.text;
        shown.style.fontSize = item.points + 'pt';
        if (item.bold) shown.style.fontWeight = 'bold';
        if (item.width) shown.style.cssText += `width:${item.width}mm;white-space:normal`; // wrapped
      } else {
        shown.style.width = item.width + 'mm';
        shown.style.height = item.height + 'mm';
      }
      page.append(shown);
    }
    holder.append(page);
  }
  document.title = title;
  document.documentElement.classList.add('sheet');
  holder.hidden = false;
}
document.getElementById('valuesLink').addEventListener('click', (event) => {
  const link = event.currentTarget;
  if (!navigator.clipboard || !window.isSecureContext) return;
  event.preventDefault();
  navigator.clipboard.writeText(link.href).then(() => {
    const text = link.textContent;
    link.textContent = link.dataset.copied;
    ladderAnnounce(link.dataset.copied);
    setTimeout(() => { link.textContent = text; }, 2000);
  }, () => { window.location.href = link.href; });
});

// The working (F2, "Show the working"): the program's lines, each circuit's
// heading and its list; the newest lines are said by the panel's live region
// and scrolled to. Escape closes the panel and the keyboard goes back.
let ladderWorkingText = '';
let focusBeforeWorking = null;
function ladderWorking(text) {
  const holder = document.getElementById('working');
  const before = holder.querySelectorAll('li').length;
  const content = document.createDocumentFragment();
  let list = null;
  for (const line of text.split('\n').filter(Boolean)) {
    if (line.endsWith(':') && !line.includes(' = ')) {
      const heading = document.createElement('h3');
      heading.textContent = line;
      list = document.createElement('ol');
      content.append(heading, list);
    } else {
      const item = document.createElement('li');
      item.textContent = line;
      if (!list) content.append(list = document.createElement('ol'));
      list.append(item);
    }
  }
  holder.replaceChildren(content);
  ladderWorkingText = text;
  const items = holder.querySelectorAll('li');
  if (!document.getElementById('workingPanel').hidden && items.length > before) {
    items[items.length - 1].scrollIntoView({block: 'nearest'});
    document.getElementById('workingNews').textContent =
      Array.from(items).slice(before).map((item) => item.textContent).join('\n');
  }
}
// The step the student is at: the control they last used in the window and
// the boxes that this filled, emptied, showed or hid. A sheet over the window
// keeps off them, off the keyboard's place and off the next step, as large
// as it can (on a phone as wide as the screen), nearest the bottom right.
const ladderStep = {control: null, boxes: []};
const ladderBoxes = () => Array.from(document.querySelectorAll('#form input.edit'),
                                     (box) => [box, box.value + box.closest('#form > *').style.display]);
for (const type of ['click', 'keydown']) {
  document.addEventListener(type, (event) => {
    const control = event.target.closest && event.target.closest('#form > [id]');
    if (control && (type === 'click' || ['Enter', 'Escape', ' '].includes(event.key))) ladderStepRuns(control);
  }, true);
}
// (action: what runs the step, where not the event itself.)
function ladderStepRuns(control, action) {
  const before = ladderBoxes(), lines = ladderWorkingText;
  if (action) action();
  setTimeout(() => {
    ladderStep.control = control;
    ladderStep.boxes = before.filter(([box, was]) => box.isConnected &&
                                     box.value + box.closest('#form > *').style.display !== was).map(([box]) => box);
    ladderFollow(control, lines);
    ladderPlaceSheet();
  });
}
// (The page scrolls in its body: its scrollend reaches the document's capture.)
document.addEventListener('scrollend', () => ladderPlaceSheet(), true);
// The line under the window stays on the screen as the page scrolls sideways.
document.body.addEventListener('scroll', () => {
  document.getElementById('about').style.transform = `translateX(${document.body.scrollLeft}px)`;
});
function ladderPlaceSheet() {
  const panel = document.getElementById('workingPanel');
  if (panel.hidden || panel.className !== 'sheet') return;
  const avoid = [[ladderStep.control, 99], [document.activeElement, 99], [document.getElementById(ladderBarStep), 99],
                 ...ladderStep.boxes.map((box) => [box, 1])]
    .filter(([element]) => element && element.isConnected && !panel.contains(element) && element.getClientRects().length)
    .map(([element, weight]) => [element.getBoundingClientRect(), weight]);
  const across = (from, to, low, high) => Math.max(0, Math.min(to, high) - Math.max(from, low));
  const bar = document.getElementById('stepBar');
  const width = document.documentElement.clientWidth,
        height = document.documentElement.clientHeight - (bar.hidden ? 0 : bar.offsetHeight);
  const phone = width < 640;
  let best = null;
  for (const share of [0.45, 0.35, 0.25]) {
    const w = phone ? width : Math.max(300, Math.round(width * share));
    const h = Math.max(160, Math.round(height * (phone ? share + 0.1 : share)));
    for (let y = height - h; y > -8; y -= 8) {
      for (let x = width - w; x > -8; x -= 8) {
        const left = Math.max(0, x), top = Math.max(0, y);
        const covered = avoid.reduce((sum, [r, weight]) => sum + weight *
          across(left, left + w, r.left, r.right) * across(top, top + h, r.top, r.bottom), 0);
        if (!best || covered < best.covered) best = {left, top, w, h, covered};
        if (!covered) {
          panel.style.cssText = `left:${left}px;top:${top}px;width:${w}px;height:${h}px`;
          return;
        }
      }
    }
  }
  panel.style.cssText = `left:${best.left}px;top:${best.top}px;width:${best.w}px;height:${best.h}px`;
}
function ladderShowWorking(open) {
  const panel = document.getElementById('workingPanel');
  if (open === !panel.hidden) return;
  panel.hidden = !open;
  document.documentElement.classList.toggle('working-open', open);
  document.getElementById('workingLink').setAttribute('aria-expanded', String(open));
  ladderFit();
  if (open) {
    focusBeforeWorking = document.activeElement;
    document.getElementById('working').focus();
  } else if (focusBeforeWorking && focusBeforeWorking.focus) {
    focusBeforeWorking.focus();
  }
}
function ladderCopyText(text, message) {
  if (!navigator.clipboard) return;
  navigator.clipboard.writeText(text).then(() => ladderAnnounce(message), () => {});
}
// The results as a file the browser downloads, with the byte-order mark the
// program wrote (which reading its text into the page drops).
function ladderDownload(name, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob(['\ufeff' + text.replace(/^\ufeff/, '')],
                                           {type: 'text/csv;charset=utf-8'}));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
const ladderLinks = {
  workingLink: () => ladderShowWorking(document.getElementById('workingPanel').hidden),
  workingClose: () => ladderShowWorking(false),
  workingCopy: () => ladderCopyText(ladderWorkingText, document.getElementById('workingCopy').textContent),
  copyResultsLink: () => ladderRunning && Module._ladderResults(0),
  saveResultsLink: () => ladderRunning && Module._ladderResults(1),
  practiceLink: () => ladderRunning && Module._ladderPractice(0),
};
for (const [id, action] of Object.entries(ladderLinks)) {
  document.getElementById(id).addEventListener('click', (event) => {
    event.preventDefault();
    action();
  });
}
document.addEventListener('keydown', (event) => {
  const panel = document.getElementById('workingPanel');
  const inPanel = panel.contains(document.activeElement);
  if (event.key === 'Escape' && document.documentElement.classList.contains('whole')) {
    ladderWhole(false);
  } else if (event.key === 'F2') {
    event.preventDefault();
    ladderShowWorking(panel.hidden || !inPanel ? true : false);
    if (!panel.hidden && !inPanel) document.getElementById('working').focus();
  } else if (event.key === 'Escape' && inPanel) {
    event.preventDefault();
    ladderShowWorking(false);
  } else if (inPanel && (event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'c' &&
             !String(window.getSelection())) {
    event.preventDefault();
    ladderLinks.workingCopy();
  } else if (['Enter', 'Escape', 'Tab'].includes(event.key) && ladderRunning && !inPanel &&
             document.getElementById('area').contains(document.activeElement) &&
             Module._ladderPractice(event.key === 'Enter' ? 1 : event.key === 'Escape' ? 2 :
                                    event.shiftKey ? 4 : 3)) {
    event.preventDefault(); // practice: the answers checked, the step shown, or the next open box
  } else if ((event.ctrlKey || event.metaKey) && event.shiftKey && event.key.toLowerCase() === 'c') {
    event.preventDefault();
    ladderLinks.copyResultsLink();
  }
});

// A screen the window does not fit whole (a phone): the view follows the
// lesson, and the next step is at hand. After each step the page glides to
// the boxes it filled or showed (the first in the window's order, and as
// many more as fit), clear of the bar along the bottom edge; the bar holds the
// step the window revealed, as a large button that runs the window's own
// (or, while a practice step waits, Check and Show me), "Whole window", and
// where the screen has room the lines the step added to the working.
// Where the keyboard goes after a step is the step the window revealed; the
// lesson goes on from the powers to the Thevenin chain, and from it to the
// Norton chain.
let ladderBarStep = 'btnTransfer', ladderBarLines = '';
const ladderLessonGoesOn = {btnShow_Power_Values: 'btnCompute_EOC', btnComputeRL_Values: 'btnShow_ISC'};
function ladderUsable(id) {
  const control = id && document.getElementById(id), input = ladderInput(control);
  return input && !input.disabled && control.checkVisibility() ? control : null;
}
function ladderFollow(control, lines) {
  // (Show me opens the working, which keeps where the keyboard was.)
  const working = document.getElementById('workingPanel').contains(document.activeElement);
  const keyboard = working ? focusBeforeWorking : document.activeElement;
  const focused = keyboard && keyboard.closest && keyboard.closest('#form > .option');
  const ran = control && control.id;
  ladderBarStep = [focused && focused !== control && focused.id, ladderLessonGoesOn[ran],
                   ladderBarStep !== ran && ladderBarStep].find(ladderUsable) || '';
  if (ladderWorkingText !== lines) {
    ladderBarLines = ladderWorkingText.startsWith(lines) ? ladderWorkingText.slice(lines.length).trim() : '';
  }
  const bar = document.getElementById('stepBar');
  if (bar.hidden) return;
  ladderShowBar();
  if (!document.documentElement.classList.contains('whole')) ladderGlide(bar.getBoundingClientRect().top);
}
function ladderShowBar() {
  const waiting = ladderRunning && Module._ladderPractice(5);
  const control = ladderUsable(ladderBarStep), step = document.getElementById('barStep');
  step.hidden = waiting || !control;
  if (control) step.textContent = control.textContent.trim();
  document.getElementById('barCheck').hidden = document.getElementById('barShowMe').hidden = !waiting;
  document.getElementById('stepNews').textContent = ladderBarLines;
}
// The bar along the bottom edge, and the room below the line under the
// window that lets the page scroll both above it; on a tall screen (an
// upright phone) it takes the whole of the screen below them, with the
// step's working. Its height, or 0 where the window fits whole.
function ladderPlaceBar(small, windowHeight) {
  const bar = document.getElementById('stepBar'), about = document.getElementById('about');
  bar.hidden = !small || document.getElementById('area').hidden;
  document.body.style.scrollPaddingBottom = '';
  if (bar.hidden) return 0;
  const spare = window.innerHeight - windowHeight - about.offsetHeight;
  const news = document.getElementById('stepNews');
  news.hidden = spare < document.getElementById('barRow').offsetHeight + 48; // room for a few lines
  bar.style.height = news.hidden ? '' : spare + 'px';
  ladderShowBar();
  const room = document.getElementById('barRoom');
  room.style.top = windowHeight + about.offsetHeight + 'px';
  room.style.height = bar.offsetHeight + 'px';
  // (What the browser brings into view, the keyboard's place too, it brings above the bar.)
  document.body.style.scrollPaddingBottom = bar.offsetHeight + 'px';
  return bar.offsetHeight;
}
// The scroll that shows the step's boxes above the bar (barTop) with no box
// of the step under the bar, nearest to the middle of the screen; none where
// they are in view already.
function ladderGlide(barTop) {
  const rects = ladderStep.boxes.filter((box) => box.checkVisibility()).map((box) => box.getBoundingClientRect());
  if (!rects.length) return;
  const view = window.visualViewport, margin = 8;
  const left = view.offsetLeft + margin, width = view.width - 2 * margin;
  const top = view.offsetTop + margin, height = Math.min(view.offsetTop + view.height, barTop) - margin - top;
  let shown = rects[0];
  for (const r of rects.slice(1)) {
    const both = {left: Math.min(shown.left, r.left), top: Math.min(shown.top, r.top),
                  right: Math.max(shown.right, r.right), bottom: Math.max(shown.bottom, r.bottom)};
    if (both.right - both.left <= width && both.bottom - both.top <= height) shown = both;
  }
  const body = document.body;
  const along = (low, high, from, room, scrolled, most) => {
    const clamp = (d) => Math.max(-scrolled, Math.min(most - scrolled, d));
    return low >= from && high <= from + room ? 0 : clamp((low + high - room) / 2 - from);
  };
  const dx = along(shown.left, shown.right, left, width, body.scrollLeft, body.scrollWidth - body.clientWidth);
  const lowest = body.scrollHeight - body.clientHeight;
  // Vertically: the middle, else the first place from there that leaves
  // every box of the step wholly above the bar or below the screen.
  const middle = along(shown.top, shown.bottom, top, height, body.scrollTop, lowest);
  const covers = (d) => rects.some((r) => r.bottom - d > barTop && r.top - d < window.innerHeight);
  const places = [middle, ...rects.flatMap((r) => [r.bottom + margin - barTop, r.top - window.innerHeight])]
    .filter((d) => d >= -body.scrollTop && d <= lowest - body.scrollTop &&
                   shown.top - d >= top - margin && shown.bottom - d <= top + height + margin && !covers(d))
    .sort((a, b) => Math.abs(a - middle) - Math.abs(b - middle));
  const dy = places.length ? places[0] : middle;
  if (dx || dy) {
    body.scrollBy({left: dx, top: dy,
                   behavior: matchMedia('(prefers-reduced-motion: reduce)').matches ? 'instant' : 'smooth'});
  }
}
// "Whole window" (or a double tap on the page's background): the whole
// window fitted to the screen above the bar; a tap anywhere (or Escape)
// returns to the student's place, and runs nothing.
let ladderPlace = [0, 0];
function ladderWhole(on) {
  const html = document.documentElement;
  if (on === html.classList.contains('whole')) return;
  if (on) ladderPlace = [document.body.scrollLeft, document.body.scrollTop];
  html.classList.toggle('whole', on);
  document.getElementById('barWhole').setAttribute('aria-pressed', String(on));
  ladderFit();
  document.body.scrollTo(...(on ? [0, 0] : ladderPlace));
}
window.addEventListener('click', (event) => {
  if (!document.documentElement.classList.contains('whole')) return;
  event.preventDefault();
  event.stopImmediatePropagation();
  ladderWhole(false);
}, true);
document.addEventListener('dblclick', (event) => {
  if (!document.getElementById('stepBar').hidden &&
      !event.target.closest('#form > *, #about, #stepBar, #workingPanel, dialog')) ladderWhole(true);
});
const ladderBarActions = {
  barStep() {
    const input = ladderInput(ladderUsable(ladderBarStep));
    if (!input) return;
    input.focus({preventScroll: true}); // as Space on it: the keyboard goes on from there
    input.click();
  },
  barCheck: () => ladderStepRuns(null, () => Module._ladderPractice(1)),
  barShowMe: () => ladderStepRuns(null, () => Module._ladderPractice(2)),
  barWhole: () => ladderWhole(true),
};
for (const [id, action] of Object.entries(ladderBarActions)) document.getElementById(id).addEventListener('click', action);

// The program could not start (a browser that refuses to run it from a
// folder, or a file missing): the page says what to do instead.
function ladderCannotRun() {
  document.documentElement.classList.remove('waiting');
  document.getElementById('cannotRun').hidden = false;
}

// The start state's numbers in the separator the browser's language writes,
// where the first frame's quick choice was another (its region's, "de-CH").
function ladderCheckSeparator() {
  const separator = ladderDecimalSeparator();
  if (separator === ladderStartSeparator) return;
  for (const box of document.querySelectorAll('#form input.edit')) {
    box.value = box.value.replace(ladderStartSeparator, separator);
  }
}

// After the start state's first frame: nothing delays that.
requestAnimationFrame(() => setTimeout(() => {
  ladderCheckSeparator();
  ladderLoadProgram();
}));

// Kept for use offline (a page from a folder has no service worker).
if ('serviceWorker' in navigator && window.location.protocol !== 'file:') {
  window.addEventListener('load', () => navigator.serviceWorker.register(ladderTrusted.createScriptURL('service-worker.js')).catch(() => {}));
  // The student's language's start state was read before the worker kept
  // the page's files: read once more through the worker when it takes the
  // page over, so that the next visit without the network is in that
  // language too.
  if (ladderStartLanguageCode !== 'en') {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      fetch('start-' + ladderStartLanguageCode + '.js').catch(() => {});
    }, {once: true});
  }
}
