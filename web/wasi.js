// The few calls of WASI (preview 1) that the program makes, for a page and
// for node alike: its arguments, standard input from bytes given, standard
// output and error into bytes kept, and its exit status. No file, clock or
// network is reached: a run sees nothing but what it is given.
"use strict";

const threadlenWasi = (() => {
  const ok = 0, badDescriptor = 8, notCapable = 76, illegalSeek = 70;

  class Exit {
    constructor(status) {
      this.status = status;
    }
  }

  function joined(chunks) {
    let size = 0;
    for (const c of chunks) size += c.length;
    const all = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      all.set(c, at);
      at += c.length;
    }
    return all;
  }

  // Runs the module once: args after the program's name, input the bytes
  // of standard input. Returns the status and the bytes written.
  function run(module, args, input = new Uint8Array(0)) {
    const encoder = new TextEncoder();
    const argv = ["threadlen", ...args].map((a) => encoder.encode(a + "\0"));
    const out = [], err = [];
    let read = 0, instance = null;
    const view = () => new DataView(instance.exports.memory.buffer);
    const bytes = () => new Uint8Array(instance.exports.memory.buffer);
    const imports = {
      args_sizes_get(count, size) {
        view().setUint32(count, argv.length, true);
        view().setUint32(size, argv.reduce((n, a) => n + a.length, 0), true);
        return ok;
      },
      args_get(pointers, buffer) {
        let at = buffer;
        argv.forEach((a, i) => {
          view().setUint32(pointers + 4 * i, at, true);
          bytes().set(a, at);
          at += a.length;
        });
        return ok;
      },
      fd_write(fd, iovs, count, written) {
        if (fd !== 1 && fd !== 2) return badDescriptor;
        let n = 0;
        for (let i = 0; i < count; ++i) {
          const base = view().getUint32(iovs + 8 * i, true), length = view().getUint32(iovs + 8 * i + 4, true);
          (fd === 1 ? out : err).push(bytes().slice(base, base + length));
          n += length;
        }
        view().setUint32(written, n, true);
        return ok;
      },
      fd_read(fd, iovs, count, got) {
        if (fd !== 0) return badDescriptor;
        let n = 0;
        for (let i = 0; i < count && read < input.length; ++i) {
          const base = view().getUint32(iovs + 8 * i, true), length = view().getUint32(iovs + 8 * i + 4, true);
          const part = input.subarray(read, read + length);
          bytes().set(part, base);
          read += part.length;
          n += part.length;
        }
        view().setUint32(got, n, true);
        return ok;
      },
      // Standard input, output and error are pipes: no terminal, no seek.
      fd_fdstat_get(fd, stat) {
        if (fd > 2) return badDescriptor;
        const v = view();
        v.setUint8(stat, 6);  // a stream socket: a pipe's kind in WASI
        v.setUint16(stat + 2, 0, true);
        v.setBigUint64(stat + 8, 0n, true);
        v.setBigUint64(stat + 16, 0n, true);
        return ok;
      },
      fd_fdstat_set_flags: () => ok,
      fd_close: () => ok,
      fd_seek: () => illegalSeek,
      fd_prestat_get: () => badDescriptor,
      fd_prestat_dir_name: () => badDescriptor,
      path_open: () => notCapable,
      proc_exit(status) {
        throw new Exit(status);
      },
    };
    instance = new WebAssembly.Instance(module, { wasi_snapshot_preview1: imports });
    let status = 0;
    try {
      instance.exports._start();
    } catch (e) {
      if (!(e instanceof Exit)) throw e;
      status = e.status;
    }
    return { status, stdout: joined(out), stderr: joined(err) };
  }

  return { run };
})();

if (typeof module !== "undefined") module.exports = threadlenWasi;
