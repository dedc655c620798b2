// Runs changes one after another in the order they were asked for. Each change is sent to the
// core on its own thread, so two quick changes of one list could otherwise be stored, and
// answered, in either order, and the older answer would be shown last.
export type SerialQueue = <T>(task: () => Promise<T>) => Promise<T>;

export function serialQueue(): SerialQueue {
  let last: Promise<unknown> = Promise.resolve();
  return <T>(task: () => Promise<T>): Promise<T> => {
    const run = last.then(task, task);
    last = run.catch(() => undefined);
    return run;
  };
}
