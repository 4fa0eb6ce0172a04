// The run in the background: the page stays responsive while the core makes the cards, and
// the shown run's files are made here on demand. The core's script stands before this one.
'use strict';
const core = createQuadCore();

self.onmessage = async (event) => {
  const module = await core;
  const message = event.data;
  try {
    if (message.type === 'run') {
      const result = module.run(message.fields, message.newSeries, message.nowStamp,
        (value, maximum) => self.postMessage({ type: 'progress', value, maximum }));
      if (!result.ok) {
        self.postMessage({ type: 'problem', field: result.field, message: result.message });
        return;
      }
      self.postMessage({ type: 'done', result, cards: module.cardsJson() });
    } else if (message.type === 'file') {
      const file = module.file(message.kind, message.which);
      self.postMessage({ type: 'file', id: message.id, file }, [file.bytes.buffer]);
    }
  } catch (error) {
    self.postMessage({ type: 'failed', id: message.id, message: String(error && error.message || error) });
  }
};
