// Writes the site's album-worker.js from its template: the list of every file of the site and
// a version made of their hashes, so that a build that changes any file is a new worker (the
// browser compares the worker's bytes) with a cache of its own.
// node make-worker.js TEMPLATE SITE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const [template, site] = process.argv.slice(2);
const WORKER = 'album-worker.js';

function filesUnder(dir, prefix = '') {
  return fs.readdirSync(dir, { withFileTypes: true })
    .filter((e) => !e.name.startsWith('.'))
    .flatMap((e) => (e.isDirectory() ? filesUnder(path.join(dir, e.name), prefix + e.name + '/')
      : [prefix + e.name]));
}

const files = filesUnder(site).filter((f) => f !== WORKER).sort();
const listing = files.map((f) => {
  const hash = crypto.createHash('sha256').update(fs.readFileSync(path.join(site, f))).digest('hex');
  return `${hash} ${f}\n`;
}).join('');
const version = crypto.createHash('sha256').update(listing).digest('hex').slice(0, 16);
const text = fs.readFileSync(template, 'utf8')
  .replace("'@VERSION@'", JSON.stringify(version))
  .replace("['@FILES@']", JSON.stringify(files));
fs.writeFileSync(path.join(site, WORKER), text);
