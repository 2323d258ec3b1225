// The unit tests under Node see the environment Node was started with (the
// WebAssembly runtime starts with an environment of its own): TMPDIR above
// all, as every process of a WebAssembly build is process 42 and temporary
// folders named by process would clash between test runs.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (const name of Object.keys(process.env)) ENV[name] = process.env[name];
});
