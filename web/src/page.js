// The page: reads the controls, hands the run to the worker and shows what
// the engine reports. It words nothing the engine decides: the settings'
// checks, the messages and their kinds, the warning lines, the output's
// name and its bytes all come from the engine.
'use strict';

(() => {
  // The engine's codes (RunSummary.h's RunEnd, RunMessage.h's MsgKind).
  const RunEnd = { Refused: 0, Complete: 1, Cancelled: 2, Busy: 3 };
  const KindClass = ['warning', 'error', 'info', 'info'];
  const KindLabel = ['Warning', 'Error', 'Information', 'Question'];
  const WarningPrefix = 'griva-convert: warning: ';

  // The worker, and the runs given to it, in order. A run cancelled ends
  // the worker: a new one takes the runs still waiting, the cancelled one
  // again first, told where to stop (WebEntry.cpp says why).
  const workerUrl = URL.createObjectURL(new Blob([WORKER_SOURCE], { type: 'text/javascript' }));
  const pending = new Map();
  let nextId = 1;
  let worker = null;
  let ready;
  const readyPromise = new Promise((resolve) => { ready = resolve; });

  function Hire() {
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => {
      const data = event.data;
      if (data.type === 'ready') return ready(data.grids);
      const job = pending.get(data.id);
      if (!job) return;
      if (data.type === 'progress') {
        job.segmentsDone = Math.max(job.segmentsDone, data.segment - 1);
        return job.onProgress && job.onProgress(data);
      }
      pending.delete(data.id);
      if (data.type === 'failed') job.reject(new Error(data.error));
      else job.resolve(data);
    };
    for (const job of pending.values()) worker.postMessage(job.request);
  }
  Hire();

  // A file's name as the worker's file system takes it.
  function SafeName(name) {
    const cleaned = String(name || '').replace(/[/\0]/g, '_');
    return cleaned === '' || cleaned === '.' || cleaned === '..' ? 'INPUT.BDY' : cleaned;
  }

  // Text in: one byte a character when every character is below 256 (a
  // file read as Latin-1 comes back as it was), UTF-8 otherwise.
  function BytesOf(input) {
    if (input instanceof ArrayBuffer) return input.slice(0);
    if (ArrayBuffer.isView(input)) return input.buffer.slice(input.byteOffset, input.byteOffset + input.byteLength);
    const text = String(input);
    if (!/[^\u0000-\u00ff]/.test(text)) {
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      return bytes.buffer;
    }
    return new TextEncoder().encode(text).buffer;
  }

  // Bytes out as a string of one character a byte.
  function ByteString(buffer) {
    const bytes = new Uint8Array(buffer);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return text;
  }

  // One run in the worker; its Cancel stops it at the segment end the
  // worker last told of, the first at the earliest.
  function Start(name, bytes, settings, onProgress, outName, preview) {
    const id = nextId++;
    const job = { request: { id, name: SafeName(name), bytes, settings, outName, preview, stopAfter: 0 }, onProgress,
      segmentsDone: 0 };
    job.promise = new Promise((resolve, reject) => { job.resolve = resolve; job.reject = reject; });
    job.cancel = () => {
      if (!pending.has(id) || job.request.stopAfter > 0) return;
      job.request.stopAfter = Math.max(1, job.segmentsDone);
      worker.terminate();
      // The cancelled run first.
      pending.delete(id);
      const waiting = [...pending.entries()];
      pending.clear();
      pending.set(id, job);
      for (const [key, value] of waiting) pending.set(key, value);
      Hire();
    };
    pending.set(id, job);
    worker.postMessage(job.request);
    return job;
  }

  function Settings(options) {
    const o = options || {};
    return {
      grid: o.grid === undefined ? '1' : String(o.grid),
      meridian: o.meridian === undefined ? '0' : String(o.meridian),
      east: o.east === undefined ? '0' : String(o.east),
      north: o.north === undefined ? '0' : String(o.north),
      datum: o.datum === undefined ? 'local' : String(o.datum),
      reverse: Boolean(o.reverse),
    };
  }

  // A line of bytes for the eye: UTF-8 where it is, Latin-1 otherwise.
  function Readable(byteString) {
    const bytes = Uint8Array.from(byteString, (c) => c.charCodeAt(0));
    try {
      return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
    } catch (notUtf8) {
      return byteString;
    }
  }

  function Warnings(lines) {
    return lines.filter((line) => line.startsWith(WarningPrefix));
  }

  // The script interface: griva.convert(text, {grid, meridian, east, north,
  // datum, reverse}) resolves to {output, warnings}: the bytes griva-convert
  // writes for the same settings, as a string of one character a byte, and
  // the warning lines it prints. A run the engine refuses or that fails
  // rejects with the engine's messages.
  window.griva = {
    convert(text, options) {
      const job = Start('INPUT.BDY', BytesOf(text), Settings(options), null, 'OUTPUT.BDY');
      return job.promise.then((done) => {
        if (done.end !== RunEnd.Complete) {
          const error = new Error(done.messages.map((m) => m.text).concat(done.lines).join('\n') ||
            'the conversion did not complete');
          error.messages = done.messages;
          error.lines = done.lines;
          throw error;
        }
        return { output: ByteString(done.output), warnings: Warnings(done.lines) };
      });
    },
    grids: () => readyPromise,
  };

  // The preview: the engine gives the boundary in the canvas's pixels
  // (WebEntry.cpp); drawn as the program's pictures are, on white: a
  // kilometre grid of about ten lines with labels in km, each segment a
  // line, a scale bar, the reported points in red (a ring where a point
  // was lost).
  const SegmentColour = '#1f3f9f';
  const GridColour = '#d0d0d0';
  const LabelColour = '#505050';
  const MarkColour = '#e01010';

  // A round step (1, 2 or 5 times a power of ten, whole metres at least)
  // that cuts a span into about `lines` parts.
  function GridStep(span, lines) {
    const wanted = span / Math.max(lines, 1);
    if (!(wanted > 1)) return 1;
    const power = Math.pow(10, Math.floor(Math.log10(wanted)));
    for (const factor of [1, 2, 5]) if (wanted <= factor * power) return factor * power;
    return 10 * power;
  }

  function Draw(drawing) {
    const g = canvas.getContext('2d');
    g.fillStyle = '#ffffff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    if (!drawing) {
      canvas.setAttribute('aria-label', 'No preview: nothing drawn yet');
      return;
    }
    const margin = 48;
    const { left, bottom, lowE, lowN, scale } = drawing;
    const toX = (e) => left + (e - lowE) * scale;
    const toY = (n) => bottom - (n - lowN) * scale;
    const plot = { x: margin, y: margin, w: canvas.width - 2 * margin, h: canvas.height - 2 * margin };
    const fromX = (x) => lowE + (x - left) / scale;
    const fromY = (y) => lowN + (bottom - y) / scale;
    const e0 = fromX(plot.x), e1 = fromX(plot.x + plot.w), n0 = fromY(plot.y + plot.h), n1 = fromY(plot.y);
    const step = GridStep(Math.max(e1 - e0, n1 - n0), 10);
    const decimals = step >= 1000 ? 0 : step >= 100 ? 1 : step >= 10 ? 2 : 3;
    g.font = '11px sans-serif';
    g.lineWidth = 1;
    for (let k = Math.ceil(e0 / step); k * step <= e1; ++k) {
      const x = Math.round(toX(k * step)) + 0.5;
      g.strokeStyle = GridColour;
      g.beginPath(); g.moveTo(x, plot.y); g.lineTo(x, plot.y + plot.h); g.stroke();
      const text = (k * step / 1000).toFixed(decimals);
      g.fillStyle = LabelColour;
      g.fillText(text, x - g.measureText(text).width / 2, plot.y + plot.h + 14);
    }
    for (let k = Math.ceil(n0 / step); k * step <= n1; ++k) {
      const y = Math.round(toY(k * step)) + 0.5;
      g.strokeStyle = GridColour;
      g.beginPath(); g.moveTo(plot.x, y); g.lineTo(plot.x + plot.w, y); g.stroke();
      const text = (k * step / 1000).toFixed(decimals);
      g.fillStyle = LabelColour;
      g.fillText(text, plot.x - g.measureText(text).width - 4, y + 4);
    }
    g.strokeStyle = SegmentColour;
    g.lineWidth = 1.5;
    g.lineCap = 'round';
    g.lineJoin = 'round';
    g.beginPath();
    let open = false;
    for (let i = 0; i < drawing.path.length; i += 2) {
      const x = drawing.path[i], y = drawing.path[i + 1];
      if (Number.isNaN(x)) { open = false; continue; }
      if (open) g.lineTo(x, y); else { g.moveTo(x, y); g.lineTo(x + 0.01, y); open = true; }
    }
    g.stroke();
    for (let i = 0; i < drawing.marks.length; i += 3) {
      const [x, y, written] = [drawing.marks[i], drawing.marks[i + 1], drawing.marks[i + 2]];
      g.beginPath();
      if (written) {
        g.fillStyle = MarkColour;
        g.arc(x, y, 4, 0, 2 * Math.PI);
        g.fill();
      } else {
        g.strokeStyle = MarkColour;
        g.lineWidth = 2;
        g.arc(x, y, 7, 0, 2 * Math.PI);
        g.stroke();
      }
    }
    // The scale bar, about a quarter of the plot's width.
    const metres = GridStep(plot.w / 4 / scale * 2, 2);
    const length = metres * scale;
    const right = plot.x + plot.w - 12, base = plot.y + plot.h - 12;
    g.strokeStyle = '#000000';
    g.lineWidth = 2;
    g.beginPath();
    g.moveTo(right - length, base - 5); g.lineTo(right - length, base); g.lineTo(right, base); g.lineTo(right, base - 5);
    g.stroke();
    const label = metres >= 1000 ? metres / 1000 + ' km' : metres + ' m';
    g.font = '12px sans-serif';
    g.fillStyle = '#000000';
    g.fillText(label, right - length / 2 - g.measureText(label).width / 2, base - 8);
    g.font = 'bold 15px sans-serif';
    g.fillText(drawing.title, 8, 30);
    g.font = '11px sans-serif';
    g.fillStyle = LabelColour;
    const note = 'grid lines labelled in km';
    g.fillText(note, canvas.width - 8 - g.measureText(note).width, 30);
    canvas.setAttribute('aria-label', 'Preview: ' + drawing.title);
  }

  // The controls.
  const $ = (id) => document.getElementById(id);
  const form = $('settings');
  const fileInput = $('InFile');
  const drop = $('drop');
  const messages = $('messages');
  const progress = $('Progress');
  const progressText = $('ProgressText');
  const convertButton = $('ConvertBtn');
  const cancelButton = $('CancelBtn');
  const result = $('result');
  const download = $('Download');
  const warningList = $('Warnings');
  const canvas = $('Preview');
  let chosen = null;
  let running = null;
  let downloadUrl = null;

  readyPromise.then((grids) => {
    const list = $('AreaCombo');
    for (const grid of grids) {
      const option = document.createElement('option');
      option.value = String(grid.code);
      option.textContent = grid.name;
      list.appendChild(option);
    }
    document.body.dataset.ready = 'true';
  });

  function Choose(file) {
    if (!file) return;
    chosen = file;
    $('InFileName').textContent = file.name;
  }
  fileInput.addEventListener('change', () => Choose(fileInput.files[0]));
  for (const target of [drop, document.body]) {
    target.addEventListener('dragover', (event) => {
      event.preventDefault();
      drop.classList.add('over');
    });
    target.addEventListener('dragleave', () => drop.classList.remove('over'));
    target.addEventListener('drop', (event) => {
      event.preventDefault();
      drop.classList.remove('over');
      if (event.dataTransfer.files.length > 0) Choose(event.dataTransfer.files[0]);
    });
  }

  function Say(kind, text) {
    const line = document.createElement('p');
    line.className = KindClass[kind] || 'info';
    line.setAttribute('role', kind === 1 ? 'alert' : 'status');
    line.textContent = KindLabel[kind] + ': ' + text;
    messages.appendChild(line);
  }

  function Running(on) {
    convertButton.disabled = on;
    cancelButton.disabled = !on;
    if (on) cancelButton.focus();
  }

  function Finish(done, inName) {
    for (const message of done.messages) Say(message.kind, message.text);
    warningList.replaceChildren();
    for (const line of Warnings(done.lines)) {
      const item = document.createElement('li');
      item.textContent = Readable(line.slice(WarningPrefix.length));
      warningList.appendChild(item);
    }
    $('WarningsTitle').hidden = warningList.children.length === 0;
    if (done.end === RunEnd.Complete || done.end === RunEnd.Cancelled) {
      let text = 'Conversion Finished';
      if (done.end === RunEnd.Cancelled)
        text += '\nCancelled after segment ' + done.segments + ': ' + done.outName + ' holds its ' +
          done.segments + ' complete segments';
      Say(2, text);
      progress.value = progress.max;
      progressText.textContent = done.points + ' points, ' + done.segments + ' segments';
    } else {
      // An input/output error ended the run: its error line.
      if (done.end < 0) for (const line of done.lines) if (!line.startsWith(WarningPrefix)) Say(1, Readable(line));
      progressText.textContent = '';
    }
    if (done.output) {
      if (downloadUrl) URL.revokeObjectURL(downloadUrl);
      downloadUrl = URL.createObjectURL(new Blob([done.output], { type: 'application/octet-stream' }));
      download.href = downloadUrl;
      download.download = done.outName;
      download.textContent = 'Save ' + done.outName;
      download.parentElement.hidden = false;
      result.hidden = false;
      download.focus();
    } else {
      download.parentElement.hidden = true;
      result.hidden = warningList.children.length === 0;
    }
    Draw(done.preview);
    document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
  }

  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    if (running) return;
    messages.replaceChildren();
    result.hidden = true;
    if (!chosen) {
      Say(0, 'Choose a KRYN file first');
      return;
    }
    const settings = Settings({
      grid: $('AreaCombo').value, meridian: $('MeridianEdit').value, east: $('EastEdit').value,
      north: $('NorthEdit').value, datum: $('DatumCombo').value, reverse: $('ReverseCheck').checked,
    });
    const bytes = await chosen.arrayBuffer();
    progress.value = 0;
    progressText.textContent = 'Reading: ' + chosen.name;
    running = Start(chosen.name, bytes, settings, (tick) => {
      progress.max = Math.max(tick.totalBytes, 1);
      progress.value = tick.bytesRead;
      progressText.textContent = 'Segment ' + tick.segment + ', ' + tick.points + ' points';
    }, undefined, { width: canvas.width, height: canvas.height });
    Running(true);
    try {
      Finish(await running.promise, chosen.name);
    } catch (error) {
      Say(1, String(error.message || error));
    } finally {
      running = null;
      Running(false);
    }
  });

  cancelButton.addEventListener('click', () => running && running.cancel());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' && running) running.cancel();
  });
})();
