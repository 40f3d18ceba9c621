// SPDX-License-Identifier: GPL-3.0-or-later
// The main window painted from its description, which the C++ side gives in the page's
// language; every event goes back there and the page shows what comes out. Nothing about
// figures or texts is decided here.
'use strict';

// Opened from disk, the page cannot fetch tubepi.wasm: the same bytes come as a script instead.
const moduleFromDisk = () => new Promise((resolve, reject) => {
  const script = document.createElement('script');
  script.src = 'tubepi-disk.js';
  script.onload = () => resolve({wasmBinary: Uint8Array.from(atob(globalThis.tubepiModule), (c) => c.charCodeAt(0))});
  script.onerror = reject;
  document.head.append(script);
});

(async () => {
  const loading = createTubepi(location.protocol === 'file:' ? await moduleFromDisk() : {});
  // The browser loads its number formats on first use: let that happen while the module compiles.
  new Intl.NumberFormat().formatToParts(1.5);
  const core = await loading;
  const call = (name, ...args) => core.ccall(name, 'string', args.map(() => 'string'), args);

  // The language: ?lang= first, then the browser's languages; its number format's separator.
  const params = new URLSearchParams(location.search);
  const language = call('tubepi_language', params.get('lang') || '', (navigator.languages || []).join('\n'));
  const separatorSetting = new Intl.NumberFormat(language).formatToParts(1.5)
    .find((part) => part.type === 'decimal')?.value || '.';
  const described = JSON.parse(call('tubepi_describe', language, separatorSetting));
  const main = described.main;
  document.documentElement.lang = language;
  document.title = main.caption.trim();
  document.getElementById('caption').textContent = main.caption;

  const form = document.getElementById('form');
  const controls = new Map();  // name -> element carrying the name as its id
  const announce = document.getElementById('announce');
  const box = document.getElementById('box');

  const fields = () => {
    const texts = {};
    for (const [name, element] of controls) {
      if (element.type === 'radio') texts[name] = element.checked ? '1' : '';
      else if (element.tagName === 'INPUT') texts[name] = element.value;
    }
    return texts;
  };

  // A modal box: Enter and Esc dismiss it, and the focus returns where it was.
  let pendingBoxes = Promise.resolve();
  const showBox = (text) => {
    pendingBoxes = pendingBoxes.then(() => new Promise((resolve) => {
      const returnTo = document.activeElement;
      document.getElementById('boxTitle').textContent = described.boxTitle;
      document.getElementById('boxText').textContent = text;
      box.addEventListener('close', () => {
        if (returnTo && returnTo.focus) returnTo.focus();
        resolve();
      }, {once: true});
      box.showModal();
      document.getElementById('boxOk').focus();
    }));
    return pendingBoxes;
  };

  const picture = (name) => `image-set(url("${name}.png") 1x, url("${name}@2x.png") 2x)`;

  const place = (element, control, withSize) => {
    const [left, top, width, height] = control.box;
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    if (withSize) {
      element.style.width = `${width}px`;
      element.style.height = `${height}px`;
    }
    const [size, bold, italic] = control.font;
    element.style.fontSize = `${size}px`;
    element.style.fontWeight = bold ? 'bold' : 'normal';
    element.style.fontStyle = italic ? 'italic' : 'normal';
    if (control.colour) element.style.color = control.colour;
    if (control.hint) element.title = control.hint;
  };

  const make = (control) => {
    let element;
    switch (control.kind) {
      case 'label':
        element = document.createElement('span');
        element.textContent = control.text;
        place(element, control, false);
        break;
      case 'edit':
      case 'result':
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        if (control.kind === 'result') element.readOnly = true;
        else element.inputMode = 'decimal';
        element.setAttribute('aria-label', control.accessibleName);
        place(element, control, true);
        break;
      case 'button': {
        element = document.createElement('button');
        element.type = 'button';
        const glyph = document.createElement('span');
        glyph.className = 'glyph';
        glyph.style.backgroundImage = picture(control.picture);
        element.append(glyph, document.createTextNode(control.text));
        element.setAttribute('aria-label', control.accessibleName);
        place(element, control, true);
        break;
      }
      case 'radio': {
        element = document.createElement('label');
        const radio = document.createElement('input');
        radio.type = 'radio';
        radio.name = 'tubeClass';
        radio.id = control.name;
        radio.setAttribute('aria-label', control.accessibleName);
        element.append(radio, document.createTextNode(control.text));
        place(element, control, true);
        element.className = 'radio';
        controls.set(control.name, radio);
        return element;
      }
      case 'picture':
        element = document.createElement('img');
        element.src = `${control.picture}.png`;
        element.srcset = `${control.picture}@2x.png 2x`;
        element.alt = control.accessibleName;
        place(element, control, true);
        break;
      default:
        element = document.createElement('div');
        place(element, control, true);
    }
    element.classList.add(control.kind);
    element.id = control.name;
    controls.set(control.name, element);
    return element;
  };

  // Lines for a narrow screen: the left part of the window, then the right, each control on
  // the line of its vertical middle (within half a field's height), so that labels stand
  // beside their fields. On a wide screen the lines are no boxes and every control is placed.
  const middle = (control) => control.box[1] + (control.box[3] || control.font[0] + 4) / 2;
  const side = (control) => (control.box[0] >= 328 ? 1 : 0);
  const lines = [];
  const lineOf = (control) => {
    const at = middle(control);
    let line = lines.find((candidate) => candidate.side === side(control) && Math.abs(candidate.middle - at) <= 12);
    if (!line) {
      line = {side: side(control), middle: at, items: []};
      lines.push(line);
    }
    return line;
  };
  for (const control of main.controls.filter((c) => c.kind !== 'frame' && c.kind !== 'label')) {
    lineOf(control).items.push(control);
  }
  for (const control of main.controls.filter((c) => c.kind === 'label')) {
    lineOf(control).items.push(control);
  }
  lines.sort((a, b) => a.side - b.side || a.middle - b.middle);
  for (const control of main.controls.filter((c) => c.kind === 'frame')) form.append(make(control));
  for (const line of lines) {
    const row = document.createElement('div');
    row.className = 'line';
    line.items.sort((a, b) => a.box[0] - b.box[0]);
    for (const control of line.items) row.append(make(control));
    form.append(row);
  }
  form.style.width = `${main.size[0]}px`;
  form.style.height = `${main.size[1]}px`;
  main.tabOrder.forEach((name, index) => { controls.get(name).tabIndex = index + 1; });

  // What a handler wrote, in order, then its box.
  const apply = async (reply) => {
    for (const [field, text] of reply.writes) controls.get(field).value = text;
    const spoken = reply.writes.filter(([field]) => ['Edit3', 'Edit4', 'Edit29'].includes(field) && field)
      .map(([field, text]) => `${controls.get(field).getAttribute('aria-label')}: ${text}`);
    if (spoken.length) announce.textContent = spoken.join('; ');
    if (reply.box) await showBox(reply.box.text);
    if (reply.focus) controls.get(reply.focus).focus();
    if (reply.close) exit();
  };
  // An action of the description's event table for the control it came from; the sheet is the
  // page's own to open.
  const act = (action, control) => {
    if (action === 'openSheet') {
      openSheet();
      return Promise.resolve();
    }
    return apply(JSON.parse(call('tubepi_main_event', language, action, JSON.stringify(fields()), control)));
  };
  const fire = (control, trigger) => {
    const bound = main.events.find((e) => e.control === control && e.trigger === trigger);
    return bound ? act(bound.action, control) : Promise.resolve();
  };

  // EXIT: a page cannot close a tab it did not open. The browser is asked to; where it refuses,
  // the window starts afresh, as the program would when started again.
  const exit = () => {
    window.close();
    for (const element of controls.values()) if (element.tagName === 'INPUT' && element.type === 'text') element.value = '';
    controls.get(main.checkedAtStart).checked = true;
    history.replaceState(null, '', location.pathname + (params.get('lang') ? `?lang=${params.get('lang')}` : ''));
    controls.get(main.tabOrder[0]).focus();
  };

  // The key filter of the input fields: a typed character goes through the C++ side's filter,
  // which may drop it or put the separator in its place. Pasted text goes in as it is.
  const filterKeys = (field) => {
    field.addEventListener('beforeinput', (e) => {
      if (e.inputType !== 'insertText' || e.data === null) return;
      e.preventDefault();
      for (const character of e.data) {
        const without = field.value.slice(0, field.selectionStart) + field.value.slice(field.selectionEnd);
        const inserted = core.ccall('tubepi_key', 'number', ['number', 'string'], [character.codePointAt(0), without]);
        if (inserted === 0) continue;
        field.setRangeText(String.fromCodePoint(inserted), field.selectionStart, field.selectionEnd, 'end');
      }
      field.dispatchEvent(new Event('input', {bubbles: true}));
    });
  };

  // The events of the description. The focus leaving counts for another control of the window.
  for (const {control, trigger, action} of main.events) {
    const element = controls.get(control);
    if (trigger === 'keyPress') filterKeys(element);
    else if (trigger === 'focusLeft') {
      element.addEventListener('blur', (e) => {
        if (e.relatedTarget && form.contains(e.relatedTarget)) act(action, control).then(keepInAddress);
      });
    } else element.addEventListener('click', () => act(action, control).then(keepInAddress));
  }

  // A design in the address: Ua, Ia, Q and the class, and the sheet's own inputs while it is open.
  const classes = ['RadioButton1', 'RadioButton2', 'RadioButton3'];
  const classCodes = ['ab', 'b', 'c'];
  const keepInAddress = () => {
    const kept = new URLSearchParams();
    if (params.get('lang')) kept.set('lang', params.get('lang'));
    const texts = fields();
    for (const [key, name] of [['ua', 'Edit1'], ['ia', 'Edit2'], ['q', 'Edit36']]) {
      if (texts[name]) kept.set(key, texts[name]);
    }
    kept.set('class', classCodes[classes.findIndex((name) => texts[name] === '1')] || 'ab');
    for (const [key, value] of Object.entries(tubepiSheet.addressState())) kept.set(key, value);
    history.replaceState(null, '', `${location.pathname}?${kept}`);
  };
  form.addEventListener('input', keepInAddress);
  form.addEventListener('change', keepInAddress);

  // The band fields' menus, as the description gives them.
  const menu = document.getElementById('bandMenu');
  const closeMenu = () => { menu.hidden = true; menu.replaceChildren(); };
  const openMenu = (field, x, y) => {
    closeMenu();
    const buttons = main.menus[field].map(({text, action}) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('role', 'menuitem');
      button.textContent = text;
      button.addEventListener('click', () => { closeMenu(); act(action, field); });
      menu.append(button);
      return button;
    });
    menu.style.left = `${x}px`;
    menu.style.top = `${y}px`;
    menu.hidden = false;
    buttons[0].focus();
  };
  for (const name of Object.keys(main.menus)) {
    controls.get(name).addEventListener('contextmenu', (e) => {
      e.preventDefault();
      // From the keyboard (the menu key, Shift+F10) the menu opens at the field.
      const at = e.target.getBoundingClientRect();
      const x = e.pageX || at.left + window.scrollX;
      const y = e.pageY || at.bottom + window.scrollY;
      openMenu(name, x, y);
    });
  }
  document.addEventListener('click', (e) => { if (!menu.contains(e.target)) closeMenu(); });
  menu.addEventListener('keydown', (e) => {
    if (e.key === 'Escape') closeMenu();
  });

  const openSheet = () => {
    closeMenu();
    tubepiSheet.open(fields());
  };
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F2' && !box.open && !tubepiSheet.isOpen()) {
      e.preventDefault();
      openSheet();
    }
  });


  // Opening a design from the address fills the fields and calculates. A value is typed into
  // its field through the key filter, as a user would type it (so either separator will do);
  // what is then not a number is refused with the window's notice, and a value far longer than
  // any number is ignored.
  const typed = (text) => {
    let shown = '';
    for (const character of text) {
      const inserted = core.ccall('tubepi_key', 'number', ['number', 'string'], [character.codePointAt(0), shown]);
      if (inserted !== 0) shown += String.fromCodePoint(inserted);
    }
    return shown;
  };
  const given = (key) => {
    const value = params.get(key);
    return value !== null && value.length <= 64 ? typed(value) : null;
  };
  tubepiSheet.init({core, call, language, described, showBox, typed, onChange: keepInAddress,
    mainWindow: document.getElementById('window')});
  const classIndex = Math.max(0, classCodes.indexOf((params.get('class') || '').toLowerCase()));
  controls.get(classes[classIndex]).checked = true;
  const ua = given('ua');
  const ia = given('ia');
  const q = given('q');
  if (ua !== null) controls.get('Edit1').value = ua;
  if (ia !== null) controls.get('Edit2').value = ia;
  if (q !== null) controls.get('Edit36').value = q;
  if (ua !== null || ia !== null) {
    // As a user would: leaving Ia, then the calculate button.
    if (q === null) await fire('Edit2', 'focusLeft');
    await fire('BitBtn1', 'click');
  }
  if (params.get('sheet') === '1') tubepiSheet.open(fields(), params);

  if (location.protocol === 'http:' || location.protocol === 'https:') {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
  }
  document.body.dataset.ready = '1';
  controls.get(main.tabOrder[0]).focus();
})();
