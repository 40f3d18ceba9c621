// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet window painted from its description on its grid, live on every key: each change
// goes to the C++ side's sheet behaviour, and the page shows the state that comes back.
'use strict';

const tubepiSheet = (() => {
  let page;
  let section;
  let elements = new Map();
  let lastFocus = null;
  let openNow = false;
  let needSheet = [];
  const settingsKey = 'tubepi.sheet';
  // The sheet's own inputs in the address, by control name.
  const addressKeys = {SheetLoad: 'load', SheetCout: 'cout', SheetNetwork: 'network', SheetRm: 'rm',
    SheetMargin: 'margin', SheetCoilDiameter: 'coil', SheetCoilPitch: 'pitch', SheetExtraMhz: 'extra'};

  const inputs = () => {
    const values = {};
    for (const [name, element] of elements) {
      if (element.tagName === 'SELECT') values[name] = element.selectedIndex;
      else if (element.tagName === 'INPUT') values[name] = element.value;
    }
    return values;
  };

  const download = (name, bytes, type) => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  };

  const copy = async (text) => {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const area = document.createElement('textarea');
      area.value = text;
      document.body.append(area);
      area.select();
      document.execCommand('copy');
      area.remove();
    }
  };

  const show = (state) => {
    for (const [name, text] of Object.entries(state.texts || {})) {
      const field = elements.get(name);
      if (field && field.value !== text) field.value = text;
    }
    for (const [name, item] of Object.entries(state.choices || {})) {
      const choice = elements.get(name);
      if (choice) choice.selectedIndex = item;
    }
    const refusal = elements.get('SheetRefusal');
    if (refusal) refusal.textContent = state.refusal;
    const figures = elements.get('SheetTubeFigures');
    if (figures) figures.textContent = state.tubeFigures;
    const table = elements.get('SheetTable');
    if (table && state.table) {
      const head = document.createElement('thead');
      const headRow = head.insertRow();
      for (const header of state.table.headers) {
        const cell = document.createElement('th');
        cell.scope = 'col';
        cell.textContent = header;
        headRow.append(cell);
      }
      const body = document.createElement('tbody');
      state.table.rows.forEach((cells, index) => {
        const row = body.insertRow();
        row.tabIndex = -1;
        if (index === state.row) row.setAttribute('aria-selected', 'true');
        const headings = page.described.sheet.headingColumns;
        cells.forEach((text, column) => {
          const cell = document.createElement(column < headings ? 'th' : 'td');
          if (column < headings) cell.scope = 'row';
          cell.textContent = text;
          row.append(cell);
        });
        row.addEventListener('click', () => send('row', String(index)));
      });
      table.replaceChildren(head, body);
    }
    const notes = elements.get('SheetNotes');
    if (notes && state.table) notes.textContent = state.table.notes.join('\n');
    const chart = elements.get('SheetChart');
    if (chart) chart.innerHTML = state.chart || '';
    for (const element of needSheet) {
      if (element.tagName === 'BUTTON') element.disabled = !state.enabled;
      else element.classList.toggle('disabled', !state.enabled);
    }
    if (state.clipboard !== undefined) copy(state.clipboard);
    if (state.download) {
      const html = state.download.name.endsWith('.html');
      download(state.download.name, state.download.bytes, html ? 'text/html;charset=utf-8' : 'text/csv;charset=utf-8');
    }
    if (state.print) printPage(state.print);
    if (state.error) page.showBox(state.error);
    if (state.closed) finish(state.settings);
  };

  const send = (event, argument = '') => {
    const started = performance.now();
    const state = JSON.parse(page.call('tubepi_sheet_event', event, argument));
    show(state);
    section.dataset.lastUpdateMs = (performance.now() - started).toFixed(2);
    page.onChange();
    return state;
  };

  const printPage = (print) => {
    const list = document.getElementById('printInputs');
    list.replaceChildren();
    const title = document.createElement('h2');
    title.textContent = print.title;
    const lines = document.createElement('dl');
    for (const [label, value] of print.inputs) {
      const term = document.createElement('dt');
      term.textContent = label;
      const given = document.createElement('dd');
      given.textContent = value;
      lines.append(term, given);
    }
    list.append(title, lines);
    window.print();
  };

  const finish = (settings) => {
    try {
      localStorage.setItem(settingsKey, JSON.stringify(settings || {}));
    } catch {
      // A page from disk may have no storage: the settings are then for this visit only.
    }
    section.hidden = true;
    page.mainWindow.inert = false;
    openNow = false;
    if (lastFocus && lastFocus.focus) lastFocus.focus();
  };

  const build = () => {
    const description = page.described.sheet;
    document.getElementById('sheetCaption').textContent = description.caption;
    const grid = document.getElementById('sheetGrid');
    grid.style.gridTemplateColumns = `repeat(${description.columns}, minmax(0, 1fr))`;
    for (const control of description.controls) {
      let element;
      switch (control.kind) {
        case 'label':
          element = document.createElement('label');
          element.textContent = control.text;
          break;
        case 'number':
          element = document.createElement('input');
          element.type = 'text';
          element.inputMode = 'decimal';
          element.autocomplete = 'off';
          element.addEventListener('beforeinput', (e) => {
            if (e.inputType !== 'insertText' || e.data === null) return;
            e.preventDefault();
            for (const character of e.data) {
              const without = element.value.slice(0, element.selectionStart) + element.value.slice(element.selectionEnd);
              const inserted = page.core.ccall('tubepi_key', 'number', ['number', 'string'],
                [character.codePointAt(0), without]);
              if (inserted !== 0) {
                element.setRangeText(String.fromCodePoint(inserted), element.selectionStart, element.selectionEnd, 'end');
              }
            }
            element.dispatchEvent(new Event('input', {bubbles: true}));
          });
          break;
        case 'choice':
          element = document.createElement('select');
          for (const item of control.items) element.add(new Option(item));
          break;
        case 'button':
          element = document.createElement('button');
          element.type = 'button';
          element.textContent = control.text;
          element.addEventListener('click', () => send(control.name));
          break;
        case 'table':
          element = document.createElement('table');
          break;
        case 'chart':
          element = document.createElement('figure');
          break;
        default:
          element = document.createElement('p');
          if (control.name === 'SheetRefusal') element.setAttribute('role', 'status');
      }
      element.id = control.name;
      element.classList.add(control.kind);
      if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
      if (control.labelFor) element.htmlFor = control.labelFor;
      if (control.colour) element.style.color = control.colour;
      if (control.needsSheet) needSheet.push(element);
      const [row, column, rowSpan, columnSpan] = control.place;
      element.style.gridArea = `${row + 1} / ${column + 1} / span ${rowSpan} / span ${columnSpan}`;
      elements.set(control.name, element);
      grid.append(element);
    }
    grid.addEventListener('input', () => send('input', JSON.stringify(inputs())));
    // Enter and Esc go to the behaviour, which says what they do; a box open over the window
    // has them itself.
    section.addEventListener('keydown', (e) => {
      if ((e.key !== 'Enter' && e.key !== 'Escape') || document.getElementById('box').open) return;
      const focus = elements.get(e.target.id) === e.target ? e.target.id : '';
      const {key} = send('key', JSON.stringify({key: e.key, focus}));
      if (key) e.preventDefault();
      if (key === 'moveOn') {
        const order = description.tabOrder.map((name) => elements.get(name)).filter((el) => el && !el.disabled);
        const next = order[(order.indexOf(e.target) + 1) % order.length];
        if (next) next.focus();
      }
    });
    description.tabOrder.forEach((name) => {
      const element = elements.get(name);
      if (element && element.tagName === 'TABLE') element.tabIndex = 0;
    });
  };

  return {
    init(options) {
      page = options;
      section = document.getElementById('sheet');
    },
    isOpen: () => openNow,
    // The sheet's own inputs for the address, while it is open.
    addressState() {
      if (!openNow) return {};
      const state = {sheet: '1'};
      const values = inputs();
      // While the sheet is open its own Ua, Ia, Q and class are the design.
      for (const [name, key] of [['SheetUa', 'ua'], ['SheetIa', 'ia'], ['SheetQ', 'q']]) {
        if (values[name]) state[key] = values[name];
      }
      if (values.SheetClass !== undefined) state.class = ['ab', 'b', 'c'][values.SheetClass] || 'ab';
      for (const [name, key] of Object.entries(addressKeys)) {
        if (values[name] !== undefined && values[name] !== '') state[key] = String(values[name]);
      }
      return state;
    },
    open(mainFields, address) {
      if (elements.size === 0) build();
      lastFocus = document.activeElement;
      let settings = '{}';
      try {
        settings = localStorage.getItem(settingsKey) || '{}';
      } catch {
        // No storage: the command line's defaults.
      }
      openNow = true;
      section.hidden = false;
      page.mainWindow.inert = true;
      show(JSON.parse(page.call('tubepi_sheet_open', page.language, JSON.stringify(mainFields), settings)));
      if (address) {
        const given = {};
        for (const [name, key] of Object.entries(addressKeys)) {
          const value = address.get(key);
          if (value === null || value.length > 64) continue;
          if (elements.get(name).tagName === 'SELECT') {
            const item = Number.parseInt(value, 10);
            if (item >= 0 && item < elements.get(name).options.length) given[name] = item;
          } else {
            given[name] = page.typed(value);
          }
        }
        if (Object.keys(given).length) send('input', JSON.stringify(given));
      }
      page.onChange();
      const first = elements.get(page.described.sheet.tabOrder[0]);
      if (first) first.focus();
    },
  };
})();
