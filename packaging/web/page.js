// The page around the program: fitting the window to the browser, passing
// clicks on the controls to it, the error box, the end, and the language.
'use strict';

// The whole 1400 x 800 window scales uniformly to fill the browser's window,
// above the line that names the program and its licence.
function ladderFit() {
  const area = document.getElementById('area');
  const form = document.getElementById('form');
  const about = document.getElementById('about');
  const width = form.offsetWidth || 1400, height = form.offsetHeight || 800;
  const room = window.innerHeight - (about ? about.offsetHeight : 0);
  const scale = Math.min(window.innerWidth / width, room / height);
  area.style.transform = 'scale(' + scale + ')';
  area.style.left = Math.max(0, (window.innerWidth - width * scale) / 2) + 'px';
  area.style.top = Math.max(0, (room - height * scale) / 2) + 'px';
  // The focus ring stays at least 2 CSS pixels wide on the screen; where the
  // window is scaled down it is drawn wider, so its edges' smoothing leaves
  // 2 whole pixels of it.
  area.style.setProperty('--ring-unit', String(scale >= 1 ? 1 : 1.5 / scale));
}
window.addEventListener('resize', ladderFit);

// Option buttons, the check box and the push button carry their number in
// data-control; a click (or Space) on one runs the program's click for it.
// An option's drawn mark then shows what its input holds, whether the program
// set it or the browser's own click did.
document.addEventListener('click', (event) => {
  const target = event.target;
  if (target instanceof HTMLElement && target.dataset.control !== undefined &&
      document.getElementById('form').contains(target)) {
    Module._ladderClick(Number(target.dataset.control));
    const mark = target.parentElement.querySelector('input.mark');
    if (mark) mark.checked = target.checked;
  }
  ladderShowFocus();
});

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
// the keyboard goes back where it was.
let focusBeforeError = null;
function ladderShowError(title, text) {
  const box = document.getElementById('errorBox');
  document.getElementById('errorTitle').textContent = title;
  document.getElementById('errorText').textContent = text;
  focusBeforeError = document.activeElement;
  if (!box.open) box.showModal();
  document.getElementById('errorOk').focus();
}
document.getElementById('errorBox').addEventListener('close', () => {
  if (focusBeforeError && focusBeforeError.focus) focusBeforeError.focus();
});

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

// The languages the student wants, the page address's ?lang=CODE first.
function ladderLanguages() {
  const chosen = new URLSearchParams(window.location.search).get('lang');
  return (chosen ? [chosen] : []).concat(Array.from(navigator.languages || [navigator.language]));
}

// The decimal separator the browser's language writes.
function ladderDecimalSeparator() {
  try {
    const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  } catch (error) {
    return '.';
  }
}
window.addEventListener('languagechange', () => Module._ladderLanguageChanged());

var Module = { onRuntimeInitialized: ladderFit };
