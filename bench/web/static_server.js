// The tests' plain static server (no compression, nothing kept) in a
// process of its own, so that the benchmark's own work never delays an
// answer: started with fork(), it sends its port once it listens.
//
//   fork('static_server.js', [FOLDER]) -> message {port}
'use strict';
const path = require('path');
const {serve} = require('../../tests/web/browser.js');

serve(path.resolve(process.argv[2])).then((server) => process.send({port: server.address().port}));
process.on('disconnect', () => process.exit(0));
