// The page's worker: the engine (griva-engine.js, put before this text in
// the worker's one script) runs here, off the page's thread, one
// conversion at a time. Files live in the engine's memory file system for
// the length of a run and go back to the page as bytes.
'use strict';

let run = null;

self.grivaPage = {
  message(kind, text) {
    run.messages.push({ kind, text });
  },
  progress(bytesRead, totalBytes, segment, points) {
    postMessage({ type: 'progress', id: run.id, bytesRead, totalBytes, segment, points });
  },
  preview(drawing) {
    run.preview = drawing;
  },
  end(end, points, segments) {
    Object.assign(run, { end, points, segments });
  },
};

// griva-convert's lines on standard error, byte for byte: a line may hold
// bytes of the input that are no UTF-8. Each is a string of one character
// a byte.
let lineBytes = [];
function StandardError(byte) {
  if (byte === null || byte === undefined) return;
  if (byte !== 10) {
    lineBytes.push(byte & 0xff);
    return;
  }
  if (run) run.lines.push(String.fromCharCode.apply(null, lineBytes));
  lineBytes = [];
}

const engine = GrivaEngine({ stderr: StandardError, stdout: StandardError });

engine.then((m) => {
  m.FS.mkdir('/in');
  m.FS.mkdir('/out');
  postMessage({ type: 'ready', grids: JSON.parse(m.UTF8ToString(m._GrivaGrids())) });
});

function convert(m, request) {
  const { id, name, bytes, settings, stopAfter } = request;
  const outName = request.outName ||
    m.ccall('GrivaProposedName', 'string', ['string', 'number'], [name, settings.reverse ? 1 : 0]);
  const inPath = '/in/' + name;
  const outPath = '/out/' + outName;
  run = { id, lines: [], messages: [], end: -1, points: 0, segments: 0, preview: null };
  m.FS.writeFile(inPath, new Uint8Array(bytes));
  try {
    m.ccall('GrivaConvert', 'number',
      ['string', 'string', 'string', 'string', 'string', 'string', 'string', 'number', 'number', 'number', 'number'],
      [inPath, outPath, String(settings.grid), String(settings.meridian), String(settings.east),
        String(settings.north), String(settings.datum), settings.reverse ? 1 : 0, stopAfter || 0,
        request.preview ? request.preview.width : 0, request.preview ? request.preview.height : 0]);
  } finally {
    m.FS.unlink(inPath);
  }
  let output = null;
  if (m.FS.analyzePath(outPath).exists) {
    output = m.FS.readFile(outPath);
    m.FS.unlink(outPath);
  }
  const answer = {
    type: 'done', id, outName, end: run.end, points: run.points, segments: run.segments,
    lines: run.lines, messages: run.messages, output: output ? output.buffer : null, preview: run.preview || null,
  };
  run = null;
  postMessage(answer, output ? [answer.output] : []);
}

onmessage = (event) => {
  engine.then((m) => {
    try {
      convert(m, event.data);
    } catch (error) {
      run = null;
      postMessage({ type: 'failed', id: event.data.id, error: String(error) });
    }
  });
};
