import { defineConfig, type Plugin } from 'vite';
import preact from '@preact/preset-vite';
import pkg from './package.json' with { type: 'json' };

const immutable = '_app/immutable';

// Each page shell starts its modules from one small inline script; the host allows it by its
// hash, so the policy needs no 'unsafe-inline'.
function inlineStartScript(): Plugin {
  return {
    name: 'quor-inline-start',
    apply: 'build',
    transformIndexHtml: {
      order: 'post',
      handler(html) {
        return html.replace(
          /<script type="module" crossorigin src="([^"]+)"><\/script>/g,
          (_all, src: string) => `<script type="module">import ${JSON.stringify(src)};</script>`,
        );
      },
    },
    generateBundle() {
      this.emitFile({
        type: 'asset',
        fileName: '_app/version.json',
        source: JSON.stringify({ version: pkg.version }),
      });
    },
  };
}

export default defineConfig({
  plugins: [preact(), inlineStartScript()],
  publicDir: 'static',
  build: {
    target: 'es2022',
    modulePreload: { polyfill: false },
    rollupOptions: {
      output: {
        entryFileNames: `${immutable}/entry/[name]-[hash].js`,
        chunkFileNames: `${immutable}/chunks/[name]-[hash].js`,
        assetFileNames: `${immutable}/assets/[name]-[hash][extname]`,
      },
    },
  },
  server: { port: 1420, strictPort: true },
});
