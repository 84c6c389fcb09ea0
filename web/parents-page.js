// The parents' page of the browser's album: plain HTML over the album, reached from the
// album's parents' hold. The gate's question first (the album's own task, in words), then the
// settings, made from the same rows as the Windows parents' window (web_parents_rows); every
// change is written to the stored settings file by the album (web_parents_set), made lasting,
// and the album is told. This page decides nothing of the settings.
'use strict';

window.pastelleParentsPage = function (album, face, calls) {
  const $ = (id) => document.getElementById(id);
  const page = $('parents'), gate = $('parents-gate'), form = $('parents-settings');
  const rowsBox = $('parents-rows');
  const controls = new Map(); // key -> its inputs
  let lastFocus = null;

  function fromC(at) { return album.UTF8ToString(at); }
  function askC(name, ...texts) {
    const ats = texts.map(calls.toC);
    const answer = album[name](...ats);
    ats.forEach((at) => album._free(at));
    return answer;
  }

  // --- the gate ---

  function newQuestion() {
    const random = crypto.getRandomValues(new Uint32Array(1))[0];
    $('gate-question').textContent = fromC(album._web_gate_question(random)) + '.';
  }

  function makeDigits() {
    const box = $('gate-digits');
    if (box.childElementCount) return;
    for (let d = 1; d <= 9; ++d) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = String(d);
      button.setAttribute('aria-label', fromC(album._web_gate_digit(d)));
      button.addEventListener('click', () => press(d));
      box.appendChild(button);
    }
  }

  function press(digit) {
    const answer = album._web_gate_press(digit);
    if (answer === 1) {
      gate.hidden = true;
      showSettings();
    } else if (answer === 2) {
      $('gate-refused').hidden = false;
      newQuestion();
      $('gate-digits').firstElementChild.focus();
    }
  }

  // --- the settings ---

  function rows() { return JSON.parse(fromC(album._web_parents_rows())); }

  function labelled(text, input) {
    const label = document.createElement('label');
    label.append(input, ' ', text);
    return label;
  }

  function makeRow(row) {
    const box = document.createElement('fieldset');
    box.dataset.key = row.key;
    const inputs = [];
    if (row.control === 'choice') {
      const legend = document.createElement('legend');
      legend.textContent = row.text.replace(/:$/, '');
      box.appendChild(legend);
      for (const w of row.words) {
        const input = document.createElement('input');
        input.type = 'radio';
        input.name = 'setting-' + row.key;
        input.value = w.word;
        input.addEventListener('change', () => input.checked && change(row.key, w.word));
        box.appendChild(labelled(w.text, input));
        inputs.push(input);
      }
    } else if (row.control === 'switch') {
      const input = document.createElement('input');
      input.type = 'checkbox';
      input.name = 'setting-' + row.key;
      input.addEventListener('change', () => change(row.key, row.words[input.checked ? 1 : 0].word));
      box.appendChild(labelled(row.text, input));
      inputs.push(input);
    } else {
      const input = document.createElement('input');
      input.type = 'number';
      input.name = 'setting-' + row.key;
      input.min = row.least;
      input.max = row.most;
      input.step = 1;
      input.addEventListener('change', () => change(row.key, input.value));
      const label = document.createElement('label');
      label.append(row.text, ' ', input);
      box.appendChild(label);
      inputs.push(input);
    }
    if (row.note) {
      const note = document.createElement('p');
      note.className = 'row-note';
      note.textContent = row.note;
      box.appendChild(note);
    }
    controls.set(row.key, { row, inputs });
    rowsBox.appendChild(box);
  }

  // Each control shows what the stored file says now.
  function refresh() {
    const now = rows();
    $('parents-locked').hidden = !now.locked;
    for (const row of now.rows) {
      const kept = controls.get(row.key);
      if (!kept) continue;
      for (const input of kept.inputs) {
        input.disabled = !row.open;
        if (input.type === 'radio') input.checked = input.value === row.value;
        else if (input.type === 'checkbox') input.checked = row.value === row.words[1].word;
        else input.value = row.value;
      }
    }
    face.parentsRows = now;
    refreshAlbumFile();
    refreshBringBack();
  }

  function showSettings() {
    if (!rowsBox.childElementCount) {
      for (const row of rows().rows) if (row.shown) makeRow(row);
    }
    refresh();
    form.hidden = false;
    const first = form.querySelector('input:not([disabled])');
    (first || $('parents-close')).focus();
  }

  async function change(key, word) {
    const written = askC('_web_parents_set', key, word) === 1;
    const notice = fromC(album._web_parents_notice());
    const lasting = written && await calls.commit();
    const told = $('parents-notice');
    told.textContent = notice || (written && !lasting ? told.dataset.notKept : '');
    told.hidden = !told.textContent;
    refresh();
    calls.settingsChanged();
    face.parentsChanges = (face.parentsChanges || 0) + 1;
  }

  // --- the album in one file ---

  // What the last act told before the album started again, shown once after it.
  const toldBefore = JSON.parse(sessionStorage.getItem('pastelle-told') || '{}');
  sessionStorage.removeItem('pastelle-told');
  function tellAfterReload(id, words) {
    sessionStorage.setItem('pastelle-told', JSON.stringify({ [id]: words }));
    setTimeout(() => window.location.reload(), 0);
  }
  function takeToldBefore(id) {
    const words = toldBefore[id];
    delete toldBefore[id];
    return words;
  }

  const NO_FAULT = 0;
  const fileTold = $('album-file-told'), fileInput = $('album-file-open');

  function tell(words) {
    fileTold.textContent = words;
    fileTold.hidden = !words;
  }

  function outcome(opening, fault, file) {
    return fromC(album._web_album_file_words(opening ? 1 : 0, fault)).replace('{file}', file);
  }

  // The file's name: the album's and the day's, as the Windows window offers it.
  function fileName() {
    const day = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `Pastelle 2 album ${day.getFullYear()}-${two(day.getMonth() + 1)}-${two(day.getDate())}.zip`;
  }

  function saveAlbumFile() {
    const fault = album._web_album_file_save();
    const at = fromC(album._web_album_file_path(1));
    if (fault !== NO_FAULT) {
      tell(outcome(false, fault, ''));
      return;
    }
    const bytes = album.FS.readFile(at);
    album.FS.unlink(at);
    const name = fileName();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/zip' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    tell(outcome(false, NO_FAULT, name + ' (in the browser\'s downloads)'));
    face.albumFileSaves = (face.albumFileSaves || 0) + 1;
  }

  // Reads the chosen file into the album's memory, checks it whole, asks, then puts it in
  // place (the album as it was kept aside), makes it lasting and starts the album again.
  async function openAlbumFile() {
    const file = fileInput.files[0];
    fileInput.value = '';
    if (!file) return;
    const at = fromC(album._web_album_file_path(0));
    album.FS.writeFile(at, new Uint8Array(await file.arrayBuffer()));
    const checked = album._web_album_file_check();
    if (checked !== NO_FAULT) {
      album.FS.unlink(at);
      tell(outcome(true, checked, file.name));
      face.albumFileRefused = (face.albumFileRefused || 0) + 1;
      return;
    }
    if (!window.confirm(fromC(album._web_album_file_question()))) {
      album.FS.unlink(at);
      return;
    }
    const fault = album._web_album_file_open();
    const kept = fromC(album._web_album_file_kept());
    const lasting = await calls.commit();
    if (fault !== NO_FAULT) {
      tell(outcome(true, fault, kept));
      refresh();
      calls.settingsChanged();
      return;
    }
    tell(lasting ? outcome(true, fault, kept) : fileTold.dataset.notKept);
    face.albumFileOpened = (face.albumFileOpened || 0) + 1;
    // The album in memory is the one replaced: it starts again from the stored folder.
    if (lasting) tellAfterReload('album-file-told', fileTold.textContent);
  }

  function refreshAlbumFile() {
    const said = takeToldBefore('album-file-told');
    if (said) tell(said);
    const refusal = fromC(album._web_album_file_refusal());
    $('album-file-choose').disabled = !!refusal;
    $('album-file-refused').textContent = refusal;
    $('album-file-refused').hidden = !refusal;
  }

  $('album-file-save').addEventListener('click', saveAlbumFile);
  $('album-file-choose').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => { openAlbumFile(); });

  // --- bring back after clear all ---

  const backTold = $('bring-back-told');

  // Offered while a set kept by clear all waits; after a reload, what the last one did.
  function refreshBringBack() {
    const kept = album._web_kept_before_clear_all() === 1;
    $('bring-back-button').disabled = !kept;
    const said = takeToldBefore('bring-back-told');
    if (said) backTold.textContent = said;
    else if (!kept && !backTold.textContent) backTold.textContent = backTold.dataset.none;
    backTold.hidden = !backTold.textContent;
  }

  async function bringBack() {
    if (!window.confirm(fromC(album._web_bring_back(0)))) return;
    const said = fromC(album._web_bring_back(1));
    const lasting = await calls.commit();
    face.broughtBack = (face.broughtBack || 0) + 1;
    backTold.textContent = lasting ? said : backTold.dataset.notKept;
    backTold.hidden = false;
    if (!lasting) return;
    // The album in memory is the one before: it starts again from the stored folder.
    tellAfterReload('bring-back-told', said);
  }

  $('bring-back-button').addEventListener('click', () => { bringBack(); });

  // --- opening and closing ---

  function open() {
    if (!page.hidden) return;
    lastFocus = document.activeElement;
    makeDigits();
    $('gate-refused').hidden = true;
    newQuestion();
    gate.hidden = false;
    form.hidden = true;
    page.hidden = false;
    face.parentsOpen = true;
    $('gate-digits').firstElementChild.focus();
  }

  function close() {
    if (page.hidden) return;
    page.hidden = true;
    face.parentsOpen = false;
    if (lastFocus && lastFocus.focus) lastFocus.focus();
    calls.closed();
  }

  $('parents-close').addEventListener('click', close);
  page.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
    }
  });
  form.addEventListener('submit', (event) => event.preventDefault());

  return { open, close, isOpen: () => !page.hidden };
};
