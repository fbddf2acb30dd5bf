// The page: its form made into the command line's arguments, the module
// run on them, and its text report, verdict, chart and sketch shown. Every
// number is the module's: the page computes none of its own.
"use strict";

const page = (() => {
  const decoder = new TextDecoder();
  const bytes = Uint8Array.from(atob(threadlenModule), (c) => c.charCodeAt(0));
  const wasm = new WebAssembly.Module(bytes);

  function run(args, input) {
    const r = threadlenWasi.run(wasm, args, input === undefined ? undefined : new TextEncoder().encode(input));
    return { status: r.status, out: decoder.decode(r.stdout), err: decoder.decode(r.stderr) };
  }

  const $ = (id) => document.getElementById(id);
  const form = $("joint");

  // The arguments of the form, as a command line would have them.
  function argumentsOf(format) {
    const f = new FormData(form);
    const args = ["--format", format];
    const value = (name) => (f.get(name) || "").trim();
    if (f.get("limits")) {
      args.push("--limits");
    } else {
      for (const [name, option] of [["screw", "--screw"], ["hole", "--hole"], ["length", "--length"], ["load", "--load"],
                                    ["safety", "--safety"], ["method", "--method"], ["shear", "--shear-ratio"]])
        if (value(name)) args.push(option, value(name));
      if (value("hole") && !value("screw")) args.splice(args.indexOf("--hole"), 2);
      if (f.get("blind")) args.push("--blind", "--tap", value("tap"));
    }
    args.push("--", value("size"));
    return args;
  }

  function quoted(a) { return /^[\w.\/=+-]+$/.test(a) ? a : "'" + a.replace(/'/g, "'\\''") + "'"; }

  function verdictOf(rows) {
    const bad = rows.find((r) => r.load_verdict && r.load_verdict !== "holds") ||
                rows.find((r) => r.enough === false);
    const first = rows[0];
    if (bad && bad.load_verdict && bad.load_verdict !== "holds")
      return [false, `Not carried (${bad.method || "basic"} method): ${bad.load_verdict}, safety factor ${bad.safety_factor.toFixed(2)} of ${bad.safety_required} asked`];
    if (bad) return [false, `Too short (${bad.method || "basic"} method): ${bad.length} of ${bad.engagement.toFixed(4)} ${bad.unit} needed`];
    if (first.load !== undefined && first.load !== null)
      return [true, `Carries the load: safety factor ${Math.min(...rows.map((r) => r.safety_factor)).toFixed(2)}`];
    if (first.length !== undefined && first.length !== null) return [true, "The given length is enough"];
    const lengths = rows.map((r) => `${r.engagement.toFixed(2)} ${r.unit}${rows.length > 1 ? " (" + r.method + ")" : ""}`);
    return [true, "Length of engagement: " + lengths.join(", ")];
  }

  // The length of engagement against the hole's strength, by each method,
  // from one table run: the chosen joint marked.
  function drawChart(rows) {
    const svg = $("chart");
    svg.innerHTML = "";
    const first = rows[0];
    if (!first || first.screw_strength_mpa == null || first.hole_strength_mpa == null) {
      svg.innerHTML = '<text x="20" y="40" font-size="14">The chart needs the screw\'s and the hole\'s strengths.</text>';
      return;
    }
    const metric = first.unit === "mm";
    const methods = ["basic", "tolerance", "vdi2230"];
    const alexander = rows.find((r) => r.shear_ratio_hole != null) || {};
    const shear = `${alexander.shear_ratio_hole || 0.8}/${alexander.shear_ratio_screw || 0.65}`;
    const strengths = [];
    for (let mpa = 100; mpa <= 1200; mpa += 25) strengths.push(mpa);
    // Alexander's method takes the materials' shear ratios, which a bare
    // strength has not; the others take half the tensile strength.
    let table = "size,screw,hole,method,shear-ratio\n";
    for (const m of methods)
      for (const s of strengths)
        table += `"${first.size}${first.class ? "-" + first.class : ""}",${first.screw_strength_mpa}MPa,${s}MPa,${m},${m === "vdi2230" ? shear : ""}\n`;
    const answer = run(["--input", "csv", "--format", "json", "-"], table);
    let points;
    try { points = JSON.parse(answer.out).filter((r) => !r.error); } catch (e) { points = []; }
    if (points.length === 0) return;
    const width = 520, height = 340, left = 58, bottom = 300, top = 20, right = 500;
    const most = Math.max(...points.map((p) => p.engagement));
    const x = (mpa) => left + (mpa - 100) / 1100 * (right - left);
    const y = (len) => bottom - len / most * (bottom - top);
    const colours = { basic: "#2b5f8a", tolerance: "#c2701a", vdi2230: "#1d7a2e" };
    let out = `<line x1="${left}" y1="${bottom}" x2="${right}" y2="${bottom}" stroke="#444"/><line x1="${left}" y1="${top}" x2="${left}" y2="${bottom}" stroke="#444"/>`;
    for (let mpa = 200; mpa <= 1200; mpa += 200)
      out += `<text x="${x(mpa)}" y="${bottom + 16}" font-size="11" text-anchor="middle">${metric ? mpa : (mpa / 6.894757293168361).toFixed(0)}</text>`;
    out += `<text x="${(left + right) / 2}" y="${bottom + 32}" font-size="12" text-anchor="middle">hole's tensile strength, ${metric ? "MPa" : "ksi"}</text>`;
    for (let i = 0; i <= 4; ++i) {
      const len = most * i / 4;
      out += `<text x="${left - 6}" y="${y(len) + 4}" font-size="11" text-anchor="end">${len.toFixed(metric ? 0 : 2)}</text>`;
    }
    out += `<text x="14" y="${(top + bottom) / 2}" font-size="12" transform="rotate(-90 14 ${(top + bottom) / 2})" text-anchor="middle">length of engagement, ${first.unit}</text>`;
    methods.forEach((m, i) => {
      const line = points.filter((p) => p.method === m).map((p) => `${x(p.hole_strength_mpa).toFixed(1)},${y(p.engagement).toFixed(1)}`);
      if (line.length) out += `<polyline class="curve" fill="none" stroke="${colours[m]}" stroke-width="2" points="${line.join(" ")}"/>`;
      out += `<text x="${right - 110}" y="${top + 14 + 16 * i}" font-size="12" fill="${colours[m]}">${m}</text>`;
    });
    for (const r of rows)
      if (r.hole_strength_mpa >= 100 && r.hole_strength_mpa <= 1200)
        out += `<circle class="joint" cx="${x(r.hole_strength_mpa)}" cy="${y(r.engagement)}" r="5" fill="${colours[r.method || "basic"] || "#000"}" stroke="#000"/>`;
    svg.innerHTML = out;
  }

  // A section of the blind hole: the drill's bore, its point, and the
  // thread to its depth.
  function drawSketch(r) {
    const svg = $("sketch");
    if (!r || r.drill_depth == null) { svg.style.display = "none"; return; }
    svg.style.display = "";
    const scale = 240 / (r.depth_to_point * 1.05), cx = 180, topY = 30;
    const half = r.tap_drill_diameter / 2 * scale, major = r.diameter / 2 * scale;
    const yThread = topY + r.thread_depth * scale, yDrill = topY + r.drill_depth * scale, yPoint = topY + r.depth_to_point * scale;
    let out = `<rect x="40" y="${topY}" width="280" height="${yPoint - topY + 20}" fill="#d9d9d4"/>`;
    out += `<polygon points="${cx - half},${topY} ${cx + half},${topY} ${cx + half},${yDrill} ${cx},${yPoint} ${cx - half},${yDrill}" fill="#fbfbf8" stroke="#333"/>`;
    for (let yy = topY + 4; yy < yThread; yy += 6)
      out += `<line x1="${cx - major}" y1="${yy}" x2="${cx - half}" y2="${yy + 3}" stroke="#2b5f8a"/><line x1="${cx + half}" y1="${yy + 3}" x2="${cx + major}" y2="${yy}" stroke="#2b5f8a"/>`;
    const mark = (yy, text) => `<line x1="${cx + major + 8}" y1="${yy}" x2="350" y2="${yy}" stroke="#777" stroke-dasharray="3 3"/><text x="356" y="${yy + 4}" font-size="12">${text}</text>`;
    out += mark(yThread, `thread ${r.thread_depth.toFixed(2)} ${r.unit}`) + mark(yDrill, `drill ${r.drill_depth.toFixed(2)} ${r.unit}`) + mark(yPoint, `point ${r.depth_to_point.toFixed(2)} ${r.unit}`);
    out += `<text x="40" y="18" font-size="12">blind hole, tap ${r.tap}, drill ${r.tap_drill}</text>`;
    svg.innerHTML = out;
  }

  function answer(event) {
    if (event) event.preventDefault();
    const text = run(argumentsOf("text"));
    $("command").textContent = "threadlen " + argumentsOf("text").slice(2).map(quoted).join(" ");
    $("report").textContent = text.out;
    $("errors").textContent = text.err;
    const verdict = $("verdict");
    if (text.status === 2 || text.out === "") {
      verdict.textContent = "";
      verdict.className = "";
      $("chart").innerHTML = "";
      $("sketch").style.display = "none";
      return;
    }
    const json = run(argumentsOf("json"));
    let rows = [];
    try { rows = JSON.parse(json.out); } catch (e) { rows = []; }
    if (new FormData(form).get("limits") || rows.length === 0) {
      verdict.textContent = "";
      drawChart([]);
      return;
    }
    const [good, words] = verdictOf(rows);
    verdict.textContent = words;
    verdict.className = good ? "good" : "bad";
    drawChart(rows);
    drawSketch(rows.find((r) => r.drill_depth != null));
  }

  function answerTable() {
    const table = $("table").value;
    const text = run(["--input", "csv", "-"], table);
    $("table-report").textContent = text.out;
    $("table-errors").textContent = text.err;
    const csv = run(["--input", "csv", "--format", "csv", "-"], table);
    const link = $("download");
    link.href = URL.createObjectURL(new Blob([csv.out], { type: "text/csv" }));
    link.hidden = csv.out === "";
  }

  // The names that --screw and --hole take, for the fields' suggestions.
  function fillSuggestions() {
    const options = run(["--list-options"]).out.split("\n");
    const grades = (options.find((l) => l.startsWith("--screw:")) || "").split(/\s+/).slice(1);
    const materials = run(["--list-materials"]).out.split("\n").slice(1).filter(Boolean);
    const list = (id, names) => { $(id).innerHTML = [...new Set(names)].map((n) => `<option value="${n}"></option>`).join(""); };
    const named = (kind) => materials.filter((l) => / (screw|hole) /.test(l) && l.includes(` ${kind} `)).map((l) => l.split(/\s{2,}/)[0]);
    list("screws", [...grades, ...named("screw")]);
    list("holes", named("hole"));
  }

  form.addEventListener("submit", answer);
  $("answer-table").addEventListener("click", answerTable);
  $("table").addEventListener("dragover", (e) => e.preventDefault());
  $("table").addEventListener("drop", (e) => {
    e.preventDefault();
    const file = e.dataTransfer.files[0];
    if (file) file.text().then((t) => { $("table").value = t; answerTable(); });
  });
  fillSuggestions();
  answer();
  $("state").textContent = "";
  document.body.dataset.ready = "yes";
  return { run, answer, answerTable };
})();
