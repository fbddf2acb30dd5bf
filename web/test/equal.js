// The module under node against the native program, byte for byte: its
// standard output, standard error and status for every built-in size of
// every series, in three sets of options and in --limits, as a batch and as
// --table gives them, and for every command-line transcript.
//   node web/test/equal.js MODULE NATIVE TRANSCRIPTS
"use strict";
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const wasi = require("../wasi.js");

const [modulePath, native, transcripts] = process.argv.slice(2);
const wasm = new WebAssembly.Module(fs.readFileSync(modulePath));
let compared = 0, failures = 0;

function same(what, args, input = new Uint8Array(0)) {
  const mine = wasi.run(wasm, args, input);
  const theirs = spawnSync(native, args, { input: Buffer.from(input), maxBuffer: 1 << 30 });
  compared++;
  for (const [name, a, b] of [["stdout", mine.stdout, theirs.stdout], ["stderr", mine.stderr, theirs.stderr]]) {
    if (Buffer.compare(Buffer.from(a), b) !== 0) {
      failures++;
      const at = [...a].findIndex((x, i) => x !== b[i]);
      console.log(`${what}: ${name} differs at byte ${at}: ${JSON.stringify(Buffer.from(a).toString().slice(at, at + 80))} against ${JSON.stringify(b.toString().slice(at, at + 80))}`);
      return;
    }
  }
  if (mine.status !== theirs.status) {
    failures++;
    console.log(`${what}: status ${mine.status} against ${theirs.status}`);
  }
}

const series = ["metric-coarse", "metric-fine", "unc", "unf", "unef", "8un", "12un", "16un"];
for (const s of series) {
  const metric = s.startsWith("metric");
  const sizes = spawnSync(native, ["--table", s, "--format", "csv"]).stdout.toString().trim().split("\n").slice(1)
    .map((row) => row.split(",")[0]).join("\n") + "\n";
  const input = new TextEncoder().encode(sizes);
  const materials = metric ? ["--screw", "8.8", "--hole", "EN-GJL-250", "--length", "10mm"]
                           : ["--screw", "sae5", "--hole", "ASTM A48 Class 30", "--length", "0.5in"];
  const options = [[], materials,
                   [...materials, "--method", "all", "--load", metric ? "10kN" : "2kip", "--safety", "2", "--blind"]];
  for (const o of options) {
    for (const format of ["text", "csv", "json"]) {
      same(`${s} ${o.join(" ")} ${format}`, [...o, "--format", format, "-"], input);
      same(`--table ${s} ${o.join(" ")} ${format}`, [...o, "--format", format, "--table", s]);
    }
  }
  same(`${s} --limits`, ["--limits", "--format", "csv", "-"], input);
}

// The transcripts of the command line: those with arguments.
for (const line of fs.readFileSync(path.join(transcripts, "cases"), "utf8").split("\n")) {
  const fields = line.trim().split(/\s+/);
  if (!fields[0] || fields[0].startsWith("#") || fields.length < 5) continue;
  const input = fs.readFileSync(path.join(transcripts, fields[0] + ".in"));
  same(`transcript ${fields[0]}`, fields.slice(4), new Uint8Array(input));
}

console.log(`${compared - failures} passed, ${failures} failed`);
process.exitCode = failures === 0 ? 0 : 1;
