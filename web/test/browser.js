// The page in headless Chromium, from a loopback server and from disk: a
// handful of joints filled into its form (metric and inch, a usage error,
// a blind hole) and a table of five rows, each held against the native
// program's answer; the chart drawn, and a screenshot kept. Exits 77 (a
// skip) where Chromium or puppeteer-core is missing, saying which.
//   node web/test/browser.js PAGE NATIVE SCREENSHOT
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const { spawnSync } = require("child_process");

const [pagePath, native, screenshot] = process.argv.slice(2);
const chromium = ["/usr/bin/chromium", "/usr/bin/chromium-browser"].find((p) => fs.existsSync(p));
let puppeteer;
try {
  puppeteer = require("puppeteer-core");
} catch (e) {
  console.log("skipped: puppeteer-core is not installed (npm install in web/test)");
  process.exit(77);
}
if (!chromium) {
  console.log("skipped: no Chromium (Debian: chromium)");
  process.exit(77);
}

let passed = 0, failed = 0;
function check(what, ok, detail = "") {
  if (ok) ++passed;
  else {
    ++failed;
    console.log(`${what}: failed ${detail}`);
  }
}

function nativeRun(args, input) {
  const r = spawnSync(native, args, { input: input === undefined ? "" : input });
  return { out: r.stdout.toString(), err: r.stderr.toString(), status: r.status };
}

const joints = [
  { name: "metric", fields: { size: "M10", screw: "8.8", hole: "250" },
    args: ["--screw", "8.8", "--hole", "250", "--", "M10"] },
  { name: "inch", fields: { size: "1/4-20 UNC-2B", screw: "sae5", hole: "ASTM A48 Class 30", length: "0.5in", load: "1000lbf" },
    args: ["--screw", "sae5", "--hole", "ASTM A48 Class 30", "--length", "0.5in", "--load", "1000lbf", "--", "1/4-20 UNC-2B"] },
  { name: "all methods", fields: { size: "M20x1.5-6H", screw: "10.9", hole: "EN-GJL-250", method: "all" },
    args: ["--screw", "10.9", "--hole", "EN-GJL-250", "--method", "all", "--", "M20x1.5-6H"] },
  { name: "usage error", fields: { size: "M10y", screw: "8.8", hole: "250" },
    args: ["--screw", "8.8", "--hole", "250", "--", "M10y"] },
  { name: "blind hole", fields: { size: "M10", screw: "8.8", hole: "S235JR", length: "15mm", blind: true },
    args: ["--screw", "8.8", "--hole", "S235JR", "--length", "15mm", "--blind", "--tap", "C", "--", "M10"] },
];

async function fill(page, fields) {
  await page.evaluate((f) => {
    const form = document.getElementById("joint");
    for (const el of form.elements) {
      if (!el.name) continue;
      if (el.type === "checkbox") el.checked = Boolean(f[el.name]);
      else if (el.tagName === "SELECT") el.value = f[el.name] || (el.name === "tap" ? "C" : "");
      else el.value = f[el.name] || "";
    }
  }, fields);
  await page.click("#joint button[type=submit]");
}

async function tryPage(browser, url, keep) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 1100 });
  await page.goto(url);
  await page.waitForSelector("body[data-ready=yes]", { timeout: 20000 });
  for (const j of joints) {
    await fill(page, j.fields);
    const shown = await page.evaluate(() => ({
      report: document.getElementById("report").textContent,
      errors: document.getElementById("errors").textContent,
      verdict: document.getElementById("verdict").textContent,
      curves: document.querySelectorAll("#chart polyline.curve").length,
      joints: document.querySelectorAll("#chart circle.joint").length,
      sketch: document.getElementById("sketch").style.display !== "none" ? document.getElementById("sketch").textContent : "",
    }));
    const want = nativeRun(["--format", "text", ...j.args]);
    check(`${url} ${j.name}: the report`, shown.report === want.out, JSON.stringify(shown.report.slice(0, 200)));
    check(`${url} ${j.name}: the messages`, shown.errors === want.err, JSON.stringify(shown.errors));
    if (want.status === 2) continue;
    const rows = JSON.parse(nativeRun(["--format", "json", ...j.args]).out);
    // The verdict's figures are the native json's.
    const figure = rows[0].load != null ? rows[0].safety_factor.toFixed(2)
                 : rows[0].length != null ? "" : rows[0].engagement.toFixed(2);
    check(`${url} ${j.name}: the verdict`, shown.verdict !== "" && shown.verdict.includes(figure), shown.verdict);
    check(`${url} ${j.name}: the chart`, shown.curves === 3 && shown.joints === rows.length, `${shown.curves} curves, ${shown.joints} joints`);
    if (j.fields.blind) {
      const depth = rows[0].drill_depth.toFixed(2);
      check(`${url} ${j.name}: the sketch`, shown.sketch.includes(`drill ${depth} mm`), shown.sketch);
    }
  }
  // The table of five rows, as --input csv answers it.
  await page.click("#answer-table");
  const table = await page.evaluate(() => ({
    text: document.getElementById("table-report").textContent,
    errors: document.getElementById("table-errors").textContent,
    csv: document.getElementById("table").value,
    link: !document.getElementById("download").hidden,
  }));
  const want = nativeRun(["--input", "csv", "-"], table.csv);
  check(`${url} table: the rows`, table.text === want.out, JSON.stringify(table.text.slice(0, 200)));
  check(`${url} table: the messages`, table.errors === want.err);
  check(`${url} table: the download`, table.link);
  if (keep) {
    await fill(page, joints[2].fields);
    await page.screenshot({ path: keep, fullPage: false });
  }
  await page.close();
}

(async () => {
  const html = fs.readFileSync(pagePath);
  const server = http.createServer((req, res) => {
    res.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
    res.end(html);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  const url = `http://127.0.0.1:${server.address().port}/threadlen.html`;
  // No network for the page: every request but the loopback's fails.
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--proxy-server=127.0.0.1:9", "--proxy-bypass-list=127.0.0.1"] });
  try {
    await tryPage(browser, url, screenshot);
    await tryPage(browser, "file://" + path.resolve(pagePath), null);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
})().catch((e) => {
  console.log(e);
  process.exitCode = 1;
});
