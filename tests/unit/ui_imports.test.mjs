// The pages' imports read downwards: ui/lib knows no domain (each domain's file calls the bridge
// with its own part of the command map), and no file imports, even for a type alone, a file that
// imports it back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const ui = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../ui');

function sources(dir) {
  return readdirSync(dir).flatMap((name) => {
    const full = path.join(dir, name);
    if (statSync(full).isDirectory()) return name === 'node_modules' ? [] : sources(full);
    return /\.tsx?$/.test(name) ? [full] : [];
  });
}

// Every relative specifier: static, type-only, re-exported and lazily imported modules alike.
const SPECIFIER = /(?:\bfrom\s*|\bimport\s*\(?\s*)['"](\.\.?\/[^'"]+)['"]/g;

function resolve(from, specifier) {
  const base = path.resolve(path.dirname(from), specifier);
  return ['', '.ts', '.tsx'].map((ext) => base + ext).find((file) => existsSync(file)) ?? base;
}

const graph = new Map(
  sources(ui).map((file) => [
    file,
    [...readFileSync(file, 'utf8').matchAll(SPECIFIER)].map((m) => resolve(file, m[1])),
  ]),
);
const shown = (file) => path.relative(ui, file);

test('ui/lib imports nothing outside ui/lib but the currency table', () => {
  const lib = path.join(ui, 'lib') + path.sep;
  const outside = [...graph]
    .filter(([file]) => file.startsWith(lib))
    .flatMap(([file, imports]) =>
      imports
        .filter((target) => !target.startsWith(lib) && !target.endsWith('currencies.json'))
        .map((target) => `${shown(file)} -> ${shown(target)}`),
    );
  assert.deepEqual(outside, []);
});

test('no import circle in ui/', () => {
  const circles = [];
  const state = new Map(); // 1 while on the path, 2 once every import below it is walked
  const walk = (file, trail) => {
    state.set(file, 1);
    for (const target of graph.get(file) ?? []) {
      if (state.get(target) === 1)
        circles.push([...trail.slice(trail.indexOf(target)), target].map(shown).join(' > '));
      else if (!state.has(target) && graph.has(target)) walk(target, [...trail, target]);
    }
    state.set(file, 2);
  };
  for (const file of graph.keys()) if (!state.has(file)) walk(file, [file]);
  assert.deepEqual(circles, []);
});
