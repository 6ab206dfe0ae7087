// The page's driver for the step recorder (tests/crosscheck/recorder.js): what
// the page shows of every control, read from its elements, and a student's
// clicks and typing with Chromium's (or Firefox's) real mouse and keyboard.
'use strict';

// What the page shows of every control, as the recorder takes it.
function pageFacts() {
  const facts = [];
  for (const element of document.querySelectorAll('#form > [id]')) {
    const input = element.matches('input, button') ? element : element.querySelector('input');
    const control = {name: element.id, shown: element.checkVisibility(),
                     enabled: !(input && input.disabled),
                     focused: element.contains(document.activeElement)};
    if (input && (input.type === 'radio' || input.type === 'checkbox')) {
      control.checked = input.checked;
    }
    const caption = element.matches('.label, .push') ? element : element.querySelector('span');
    if (caption && !element.matches('.status')) {
      control.caption = caption.textContent;
      control.room = 0;
      // Where it is laid out on the window, shown or not: a hidden control is
      // laid out for the measure and hidden again before anything is drawn.
      const hidden = element.style.display === 'none';
      if (hidden) element.style.display = '';
      // The caption's text as the browser lays it out, whole even where its
      // box cuts it, in the window's own pixels (the page scales the window).
      const text = document.createRange();
      text.selectNodeContents(caption);
      const scale = element.getBoundingClientRect().width / element.offsetWidth;
      control.need = Math.round(text.getBoundingClientRect().width / scale);
      control.box = [element.offsetLeft, element.offsetTop, element.offsetWidth, element.offsetHeight];
      if (input) { // a button: its width as laid out, less a push button's padding and
        // border; an option's caption starts after its mark and gap
        const box = getComputedStyle(element);
        control.room = element.offsetWidth - (element.matches('.push') ?
          parseFloat(box.paddingLeft) + parseFloat(box.paddingRight) + 2 : 0);
        if (caption !== element) {
          const mark = getComputedStyle(input);
          control.need += parseFloat(mark.width) + parseFloat(mark.marginRight);
        }
      }
      if (hidden) element.style.display = 'none';
    }
    if (element.matches('input[type=text]')) {
      control.fill = getComputedStyle(element).backgroundColor.match(/\d+/g).slice(0, 3).map(Number);
      control.readOnly = element.readOnly;
      control.text = element.value;
    }
    facts.push(control);
  }
  return facts;
}

// The page in Chromium, driven with real mouse and keyboard events.
function pageDriver(page) {
  // (Where the page scrolls, to the control first, as the student would.)
  const centre = async (name) => {
    await page.$eval('#' + name, (e) => e.scrollIntoView({block: 'nearest', inline: 'nearest'}));
    const box = await (await page.$('#' + name)).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  };
  return {
    async state() {
      const errors = [];
      while (await page.evaluate(() => document.getElementById('errorBox').open)) {
        errors.push(await page.$eval('#errorText', (e) => e.textContent));
        await page.keyboard.press('Enter');
      }
      if (errors.length) {
        // The box hands the keyboard back when its close event runs, a task
        // after the key: wait for it, as a student's next click would.
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));
      }
      const controls = await page.evaluate(pageFacts); // (the keyboard's place once the boxes closed)
      // The working as the panel holds it: each heading, then its lines.
      const working = await page.$$eval('#working h3, #working li', (all) => all.map((e) => e.textContent));
      const status = await page.$eval('#StatusBar1', (e) => e.textContent);
      return {controls, errors, working, status};
    },
    click: centre,
    // Into the box as the student does: click it, wait until the keyboard is
    // there, select everything and type over it.
    async type(name, text) {
      await centre(name);
      await page.waitForFunction((id) => document.activeElement && document.activeElement.id === id,
                                 {timeout: 20000}, name);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.press('Delete');
      await page.keyboard.type(text);
    },
    press: (key) => page.keyboard.press(key),
  };
}

module.exports = {pageFacts, pageDriver};
